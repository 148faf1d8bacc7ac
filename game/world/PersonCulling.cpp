/*
 * Files actors by grid cell, switches them on near the camera and off elsewhere, and answers area
 * queries from the same grid. Insert enters an actor in a cell and in its team's list; its Place,
 * found by object slot, remembers both positions, so that moving or removing it needs no search.
 * ItemPlace and TeamPlace keep those positions current as the lists change. Team changes are only
 * noted when they happen, and CatchUpTeams applies them before a team is queried. The timer drives
 * UpdateCulling, which compares the camera's cell range with the previous one.
 */
#include "game/world/PersonCulling.h"

#include <algorithm>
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

// The column fills the high half and the row the low half. Going through 32 unsigned bits keeps a
// negative row from spilling into the column: (1, -1) packs to 0x00000001FFFFFFFF.
std::uint64_t PersonCulling::Pack(CellKey key) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.x)) << 32 | static_cast<std::uint32_t>(key.y);
}

// Rounding up makes a cell own its upper edge: with a cell size of 10, both 0.5 and 10 fall in
// cell 1, while 0 and -0.5 fall in cell 0.
PersonCulling::CellKey PersonCulling::toCellSize(float x, float y) { return {Column(x), Column(y)}; }

// Gives the cell's upper corner, not its middle.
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
    // Set after the walk: an actor filed here meanwhile takes the old state from Insert, and the
    // loop, which reads the size anew each turn, then reaches it.
    _active = newActive;
}

void PersonCulling::HashCell::PersonSetActive(Person& person, bool flag) {
    // Such an actor stays filed and can be found by queries, but keeps its own active state.
    if (!person.canCullingSetActive) return;
    GameObject& object = person.gameObject();
    if (object.ActiveSelf() != flag) object.SetActive(flag);
}

PersonCulling::PersonCulling() : _timer(_updateTimes, {}, false, true) { _timer.OnFinish.Add(this, &PersonCulling::UpdateCulling); }

// Makes the cell on first use, with the state the last camera pass would have given it. Emptied
// cells stay until Clear, because Places hold pointers to them.
PersonCulling::HashCell& PersonCulling::CellAt(CellKey key) {
    auto [it, made] = _hashToCell.try_emplace(Pack(key), key, *this);
    if (made) it->second.SetActive(_curCameraHashes.Contains(key));
    return it->second;
}

const PersonCulling::Place* PersonCulling::Filed(ObjectId id) const {
    if (id.index >= _personToHash.size()) return nullptr;
    const Place& place = _personToHash[id.index];
    // A slot can be reused by a later object, so the whole id must match, not just the index. A
    // null cell marks a free slot.
    return place.cell && place.id == id ? &place : nullptr;
}

PersonCulling::Place* PersonCulling::Filed(ObjectId id) {
    return const_cast<Place*>(static_cast<const PersonCulling*>(this)->Filed(id));
}

// Files a new actor or moves one already filed. A move touches only the cell lists; the team entry
// and the team watch stay as they are.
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
        // Growing the table may move every Place, so a pointer from Filed must not be kept across
        // an Insert.
        if (id.index >= _personToHash.size()) _personToHash.resize(id.index + 1);
        filed = &_personToHash[id.index];
        if (filed->cell) {
            // The slot still names an actor destroyed without leaving: its entries go first.
            SwapRegistry<Ref<Person>, ItemPlace>& items = filed->cell->_items;
            if (filed->index < items.Size() && items[filed->index].Id() == filed->id) items.RemoveAt(filed->index);
            UnfileTeam(*filed);
            --_personCount;
        }
        *filed = {};
        filed->id = id;
        ++_personCount;
        // Captures the id rather than the Place, which can move or pass to another actor. The flag
        // keeps an actor to one note until CatchUpTeams has handled it.
        filed->teamWatch = person.statusList.OnTeamChange.Connect([this, id] {
            Place* place = Filed(id);
            if (!place || place->teamChanged) return;
            place->teamChanged = true;
            _teamChanges.push_back(id);
        });
        // Filed (with a cell) before its team entry, which finds its place through the cell.
        filed->cell = &CellAt(key);
        FileTeam(*filed, Ref<Person>(&person), person.statusList.Team());
    }
    HashCell& cell = CellAt(key);
    // The cell is set before Add, because ItemPlace finds the Place through Filed, which needs a
    // cell.
    filed->cell = &cell;
    cell._items.Add(Ref<Person>(&person));
    // Last: switching the actor runs its hooks, which may file others.
    HashCell::PersonSetActive(person, cell._active);
}

PersonCulling::TeamMembers& PersonCulling::Team(int team) {
    for (TeamMembers& members : _teams)
        if (members.team == team) return members;
    _teams.push_back({team, SwapRegistry<Ref<Person>, TeamPlace>(TeamPlace{this})});
    return _teams.back();
}

void PersonCulling::FileTeam(Place& place, const Ref<Person>& person, int team) {
    place.team = team;
    Team(team).members.Add(person);
}

void PersonCulling::UnfileTeam(Place& place) {
    SwapRegistry<Ref<Person>, TeamPlace>& members = Team(place.team).members;
    // The id is compared first, so that an outdated index cannot take out another actor's entry.
    if (place.teamIndex < members.Size() && members[place.teamIndex].Id() == place.id) members.RemoveAt(place.teamIndex);
}

void PersonCulling::TeamPlace::operator()(const Ref<Person>& person, std::size_t index) const {
    if (Place* place = culling->Filed(person.Id())) place->teamIndex = static_cast<std::uint32_t>(index);
}

void PersonCulling::CatchUpTeams() {
    // By index: reading a team may run callbacks that note further changes.
    for (std::size_t i = 0; i < _teamChanges.size(); ++i) {
        Place* place = Filed(_teamChanges[i]);
        if (!place) continue;
        // Cleared before the team is read: a change made by a callback during the read is then
        // noted again, and this same loop reaches it.
        place->teamChanged = false;
        // A copy, since UnfileTeam removes the entry it comes from.
        const Ref<Person> person = Team(place->team).members[place->teamIndex];
        const Person* alive = person.Get();
        if (!alive) continue;  // destroyed without leaving: dropped when its slot is next used
        const int team = alive->statusList.Team();
        // A team that changed and changed back, such as 1 to 2 to 1, needs no move.
        if (team == place->team) continue;
        UnfileTeam(*place);
        FileTeam(*place, person, team);
    }
    _teamChanges.clear();
}

// Counts list entries, so an actor destroyed without leaving is included until its entry is
// dropped.
std::size_t PersonCulling::TeamCount(int team) {
    CatchUpTeams();
    for (const TeamMembers& members : _teams)
        if (members.team == team) return members.members.Size();
    return 0;
}

void PersonCulling::ItemPlace::operator()(const Ref<Person>& person, std::size_t index) const {
    if (Place* place = culling->Filed(person.Id())) place->index = static_cast<std::uint32_t>(index);
}

// Needs only the id, so it also works for an actor that no longer exists; an id that is not filed
// is ignored.
void PersonCulling::Remove(ObjectId id) {
    Place* filed = Filed(id);
    if (!filed) return;
    filed->cell->_items.RemoveAt(filed->index);
    UnfileTeam(*filed);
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

// Returns everyone in the cells the area touches, switched off or not, without a distance check. A
// caller that needs the exact circle must measure for itself.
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

void PersonCulling::GetHostilesInArea(Vector2 center, float radius, int team, std::vector<Person*>& out) {
    out.clear();
    CatchUpTeams();
    const CellRange range = getHashesInArea(center, radius);
    // An empty range must stop here, as the unsigned sizes below assume that each maximum is at
    // least its minimum.
    if (range.Empty()) return;
    std::size_t hostiles = 0;
    for (const TeamMembers& members : _teams)
        if (members.team != team) hostiles += members.members.Size();
    const std::uint64_t rows = static_cast<std::uint64_t>(range.maxY - range.minY) + 1;
    const std::uint64_t cells = (static_cast<std::uint64_t>(range.maxX - range.minX) + 1) * rows;
    // Takes whichever walk is shorter: for 3 columns by 4 rows, 12 foes or more mean visiting the
    // 12 cells, fewer mean going through the foes.
    if (hostiles >= cells) {
        // Many foes: the cells of the area, passing over the own side.
        for (int x = range.minX; x <= range.maxX; ++x)
            for (int y = range.minY; y <= range.maxY; ++y) {
                auto cell = _hashToCell.find(Pack({x, y}));
                if (cell == _hashToCell.end()) continue;
                for (const Ref<Person>& ref : cell->second._items) {
                    Person* person = ref.Get();
                    if (!person || person->IsDestroyed()) continue;
                    const Place* place = Filed(ref.Id());
                    if (place && place->team != team) out.push_back(person);
                }
            }
        return;
    }
    // Few foes: each one whose cell lies in the area, put in the order of the cell walk (column,
    // row, place in the cell), so that callers see them as the walk would give them.
    _ordered.clear();
    for (const TeamMembers& members : _teams) {
        if (members.team == team) continue;
        for (const Ref<Person>& ref : members.members) {
            Person* person = ref.Get();
            if (!person || person->IsDestroyed()) continue;
            const Place* place = Filed(ref.Id());
            if (!place) continue;
            const CellKey key = place->cell->_hash;
            if (!range.Contains(key)) continue;
            // Numbers the cells in walk order: with minX 2, minY 5 and 4 rows, cell (3, 7) gets 1
            // * 4 + 2 = 6.
            const std::uint64_t cell = static_cast<std::uint64_t>(key.x - range.minX) * rows +
                                       static_cast<std::uint64_t>(key.y - range.minY);
            _ordered.push_back({cell, place->index, person});
        }
    }
    // No two actors share both cell and index, so the order is fully determined although std::sort
    // is not stable.
    std::sort(_ordered.begin(), _ordered.end(), [](const Found& a, const Found& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.index < b.index;
    });
    for (const Found& found : _ordered) out.push_back(found.person);
}

// Both the centre and the half size round up. With a cell size of 10, a 30 by 20 area around (25,
// 5) has centre cell (3, 1) and reach (2, 1), giving columns 1 to 5 and rows 0 to 2.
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
    // The area is one and a half times the view, so actors wake before they are seen: a view 20
    // wide and 10 high gives 30 by 15, a margin of 5 at each side and 2.5 above and below.
    return getHashesInArea(camera->Center(), 1.5f * width, 1.5f * height);
}

void PersonCulling::SwitchCell(CellKey key, bool active) {
    auto found = _hashToCell.find(Pack(key));
    // A cell that was never made needs no switching; CellAt sets its state when the first actor
    // arrives.
    if (found == _hashToCell.end()) return;
    // The walk below runs backwards, so that a removal does not make it skip an entry.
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
    // Cells already on return at once from SetActive, so repeating the whole range costs little
    // and also turns on a cell made during the previous pass.
    for (int x = next.minX; x <= next.maxX; ++x)
        for (int y = next.minY; y <= next.maxY; ++y) SwitchCell({x, y}, true);
    // The next pass switches off from this range, and CellAt gives new cells their state by it.
    _curCameraHashes = next;
    // The statistics rows are made only while someone sees them: passes run 20 times a second.
    if (DebugInfoLabel::Showing()) {
        DebugInfoLabel::Add(1, "cam/hashes: " + std::to_string(next.Count()) + "/" + std::to_string(_hashToCell.size()));
        DebugInfoLabel::Add(2, "alive: " + std::to_string(_personCount));
    }
}

// Forgets everyone but leaves each actor switched as it is. The cells go last, since the Places
// point at them.
void PersonCulling::Clear() {
    _curCameraHashes = {};
    _personToHash.clear();
    _teams.clear();
    _teamChanges.clear();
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
    // Replacing these connections in OnDisable ends the listening, so births and deaths go unheard
    // while the component is disabled.
    _eventConnections = {EventManager::Connect<Events::PersonBorn>(this), EventManager::Connect<Events::PersonDie>(this)};
}

void PersonCulling::OnDisable() { _eventConnections = {}; }

void PersonCulling::OnEvent(Events::PersonBorn e) {
    Person* person = e.Person.Get();
    // The hero is not filed at birth, and an actor already gone when the event arrives is skipped.
    if (person && !Ext::IsHero(*person)) Insert(*person);
}

void PersonCulling::OnEvent(Events::PersonDie e) { Remove(e.Person.Id()); }
