#include "game/world/PersonCulling.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/diagnostics/DebugInfoLabel.h"
#include "game/entities/Person.h"
#include "game/frame/EventManager.h"
#include "game/frame/Ext.h"

using VexCore::Person;

namespace {
// A cell key of a world coordinate, rounding up.
int Column(float value) { return static_cast<int>(std::ceil(value / PersonCulling::_cellSize)); }
}  // namespace

std::size_t PersonCulling::PackedHash::operator()(std::uint64_t key) const noexcept {
    // The finaliser of splitmix64: neighbouring cells land far apart in the table.
    key ^= key >> 30;
    key *= 0xbf58476d1ce4e5b9ULL;
    key ^= key >> 27;
    key *= 0x94d049bb133111ebULL;
    key ^= key >> 31;
    return static_cast<std::size_t>(key);
}

std::uint64_t PersonCulling::Pack(CellKey key) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.x)) << 32 | static_cast<std::uint32_t>(key.y);
}

PersonCulling::CellKey PersonCulling::toCellSize(float x, float y) { return {Column(x), Column(y)}; }

Vector2 PersonCulling::fromCellSize(CellKey key) {
    return {static_cast<float>(key.x) * _cellSize, static_cast<float>(key.y) * _cellSize};
}

void PersonCulling::HashCell::SetActive(bool newActive) {
    if (newActive == _active) return;
    // By index: switching an actor runs its hooks, which may file actors into this very cell.
    for (std::size_t i = 0; i < _items.Size(); ++i) {
        Person* person = _items[i].Get();
        if (person && !person->IsDestroyed()) PersonSetActive(*person, newActive);
    }
    _active = newActive;
}

void PersonCulling::HashCell::PersonSetActive(Person& person, bool flag) {
    if (!person.canCullingSetActive) return;
    GameObject& object = person.gameObject();
    if (object.ActiveSelf() != flag) object.SetActive(flag);
}

PersonCulling::PersonCulling() : _timer(_updateTimes, {}, false, true) { _timer.OnFinish.Add(this, &PersonCulling::UpdateCulling); }

PersonCulling::HashCell& PersonCulling::CellAt(CellKey key) {
    auto [it, made] = _hashToCell.try_emplace(Pack(key), key, *this);
    if (made) it->second.SetActive(_curCameraHashes.Contains(key));
    return it->second;
}

const PersonCulling::Place* PersonCulling::Filed(ObjectId id) const {
    if (id.index >= _personToHash.size()) return nullptr;
    const Place& place = _personToHash[id.index];
    return place.cell && place.id == id ? &place : nullptr;
}

PersonCulling::Place* PersonCulling::Filed(ObjectId id) {
    return const_cast<Place*>(static_cast<const PersonCulling*>(this)->Filed(id));
}

void PersonCulling::Insert(Person& person) {
    const CellKey key = toCellSize(Vector2(person.transform().Position()));
    const ObjectId id = person.Id();
    Place* filed = Filed(id);
    if (filed) {
        if (filed->cell->_hash == key) {
            // Same cell: taking it out and putting it back would change nothing but its place in
            // the list, so only the state is brought in line, as a fresh insert would.
            HashCell::PersonSetActive(person, filed->cell->_active);
            return;
        }
        filed->cell->_items.RemoveAt(filed->index);
    } else {
        if (id.index >= _personToHash.size()) _personToHash.resize(id.index + 1);
        filed = &_personToHash[id.index];
        if (filed->cell) {
            // The slot still names an actor destroyed without leaving: its entry goes first.
            SwapRegistry<Ref<Person>, ItemPlace>& items = filed->cell->_items;
            if (filed->index < items.Size() && items[filed->index].Id() == filed->id) items.RemoveAt(filed->index);
            --_personCount;
        }
        *filed = {id, nullptr, 0};
        ++_personCount;
    }
    HashCell& cell = CellAt(key);
    filed->cell = &cell;
    cell._items.Add(Ref<Person>(&person));
    // Last: switching the actor runs its hooks, which may file others.
    HashCell::PersonSetActive(person, cell._active);
}

void PersonCulling::ItemPlace::operator()(const Ref<Person>& person, std::size_t index) const {
    if (Place* place = culling->Filed(person.Id())) place->index = static_cast<std::uint32_t>(index);
}

void PersonCulling::Remove(ObjectId id) {
    Place* filed = Filed(id);
    if (!filed) return;
    filed->cell->_items.RemoveAt(filed->index);
    *filed = {};
    --_personCount;
}

void PersonCulling::Remove(Person& person) { Remove(person.Id()); }

void PersonCulling::UpdatePosition(Person& person) { Insert(person); }

std::vector<Person*> PersonCulling::GetPersonsInArea(Vector2 center, float radius) {
    std::vector<Person*> out;
    GetPersonsInArea(center, radius, out);
    return out;
}

void PersonCulling::GetPersonsInArea(Vector2 center, float radius, std::vector<Person*>& out) {
    out.clear();
    const CellRange range = getHashesInArea(center, radius);
    for (int x = range.minX; x <= range.maxX; ++x)
        for (int y = range.minY; y <= range.maxY; ++y) {
            auto cell = _hashToCell.find(Pack({x, y}));
            if (cell == _hashToCell.end()) continue;
            for (const Ref<Person>& ref : cell->second._items)
                if (Person* person = ref.Get(); person && !person->IsDestroyed()) out.push_back(person);
        }
}

PersonCulling::CellRange PersonCulling::getHashesInArea(Vector2 center, float w, float h) const {
    const CellKey c = toCellSize(center);
    const CellKey e = toCellSize(w / 2, h / 2);
    return {c.x - e.x, c.x + e.x, c.y - e.y, c.y + e.y};
}

PersonCulling::CellRange PersonCulling::getCameraHashes() {
    if (!_camera) _camera = Camera::Main();
    Camera* camera = _camera.Get();
    if (!camera) return {};
    const float height = 2 * camera->OrthographicSize();
    const float width = height * camera->Aspect();
    return getHashesInArea(camera->Center(), 1.5f * width, 1.5f * height);
}

void PersonCulling::SwitchCell(CellKey key, bool active) {
    auto found = _hashToCell.find(Pack(key));
    if (found == _hashToCell.end()) return;
    HashCell& cell = found->second;
    // Actors destroyed without leaving are dropped as their cell is walked.
    for (std::size_t i = cell._items.Size(); i-- > 0;)
        if (!cell._items[i]) Remove(cell._items[i].Id());
    cell.SetActive(active);
}

void PersonCulling::UpdateCulling() {
    const CellRange next = getCameraHashes();
    // Off first for the cells the camera has left, then on for every cell around it.
    for (int x = _curCameraHashes.minX; x <= _curCameraHashes.maxX; ++x)
        for (int y = _curCameraHashes.minY; y <= _curCameraHashes.maxY; ++y)
            if (!next.Contains({x, y})) SwitchCell({x, y}, false);
    for (int x = next.minX; x <= next.maxX; ++x)
        for (int y = next.minY; y <= next.maxY; ++y) SwitchCell({x, y}, true);
    _curCameraHashes = next;
    // The statistics rows are made only while someone sees them: passes run 20 times a second.
    if (DebugInfoLabel::Showing()) {
        DebugInfoLabel::Add(1, "cam/hashes: " + std::to_string(next.Count()) + "/" + std::to_string(_hashToCell.size()));
        DebugInfoLabel::Add(2, "alive: " + std::to_string(_personCount));
    }
}

void PersonCulling::Clear() {
    _curCameraHashes = {};
    _personToHash.clear();
    _personCount = 0;
    _hashToCell.clear();
}

std::optional<PersonCulling::CellKey> PersonCulling::CellOf(const Person& person) const {
    const Place* filed = Filed(person.Id());
    if (!filed) return std::nullopt;
    return filed->cell->CellHash();
}

const PersonCulling::HashCell* PersonCulling::Cell(CellKey key) const {
    auto found = _hashToCell.find(Pack(key));
    return found == _hashToCell.end() ? nullptr : &found->second;
}

void PersonCulling::Awake() {
    _camera = Camera::Main();
    _timer.Reset();
}

void PersonCulling::Update() { Step(Time::DeltaTime()); }

void PersonCulling::Step(float dt) { _timer.Update(dt); }

void PersonCulling::OnEnable() {
    _eventConnections = {EventManager::Connect<Events::PersonBorn>(this), EventManager::Connect<Events::PersonDie>(this)};
}

void PersonCulling::OnDisable() { _eventConnections = {}; }

void PersonCulling::OnEvent(Events::PersonBorn e) {
    Person* person = e.Person.Get();
    if (person && !Ext::IsHero(*person)) Insert(*person);
}

void PersonCulling::OnEvent(Events::PersonDie e) { Remove(e.Person.Id()); }
