#include "game/entities/StatusList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "game/frame/Ext.h"
#include "game/frame/Words.h"

using VexCore::Operation;
using VexCore::Status;
using VexCore::StatusType;

namespace {
// The cache bit of a type; 0 for a type the cache does not hold.
std::uint32_t SumBit(StatusType type, std::size_t cachedTypes) {
    const auto index = static_cast<std::size_t>(static_cast<unsigned>(type));
    return index < cachedTypes ? std::uint32_t{1} << index : 0;
}
}  // namespace

int StatusList::Truncate(float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

void StatusList::Values::push_back(StatusPtr status) {
    status->Attach(&_list);
    const StatusType type = status->type;
    _items.push_back(std::move(status));
    _list.ForgetSum(type);
}

StatusList::Values::const_iterator StatusList::Values::erase(const_iterator at) {
    const StatusPtr status = *at;  // alive until it has left
    const auto next = _items.erase(at);
    status->Detach(&_list);
    _list.ForgetSum(status->type);
    return next;
}

void StatusList::Values::clear() {
    const std::vector<StatusPtr> leaving = std::move(_items);
    _items.clear();
    for (const StatusPtr& status : leaving) status->Detach(&_list);
    _list.ForgetSums();
}

StatusList::Values::~Values() {
    // The list's other members are gone already: only the modifiers are told.
    for (const StatusPtr& status : _items) status->Detach(&_list);
}

StatusList::StatusList() { predicateRemoveInUpdate = DefaultRemoval{this}; }

bool StatusList::DefaultRemoval::operator()(const Status& status) const {
    return status.CanRemoveStatus() || (list->IsDie() && status.IsDotOrBuff());
}

void StatusList::ForgetSum(StatusType type) {
    _known &= ~SumBit(type, CachedTypes);
    if (type == StatusType::team) OnTeamChange();
}

void StatusList::ForgetSums() {
    _known = 0;
    OnTeamChange();
}

float StatusList::SumType(StatusType type) const {
    const std::uint32_t bit = SumBit(type, CachedTypes);
    if (_known & bit) return _sums[static_cast<std::size_t>(type)];
    const float sum = SumOfModifiers(type);
    if (bit) {
        _sums[static_cast<std::size_t>(type)] = sum;
        _known |= bit;
    }
    return sum;
}

float StatusList::SumOfModifiers(StatusType type) const {
    float sum = 0;
    float mult = 0;
    for (const StatusPtr& status : values) {
        if (status->type != type || status->isDot) continue;
        if (status->operation == Operation::sum) sum += status->Value();
        else if (status->operation == Operation::mult) mult += status->Value();
    }
    // Mult modifiers scale the summed base, so without a base there is nothing to scale.
    return sum + mult * sum;
}

int StatusList::MaxHp() const { return Truncate(SumType(StatusType::hp)); }
int StatusList::CurrentHp() const { return Truncate(SumType(StatusType::curhp)); }
void StatusList::SetCurrentHp(int value) { SetValueOrCreateStatus(StatusType::curhp, static_cast<float>(value)); }
int StatusList::Team() const { return Truncate(SumType(StatusType::team)); }
void StatusList::SetTeam(int value) { SetValueOrCreateStatus(StatusType::team, static_cast<float>(value)); }
int StatusList::Def() const { return Truncate(SumType(StatusType::def)); }

int StatusList::Dmg() const {
    const int damage = Truncate(SumType(StatusType::dmg));
    return Ext::Roll(Crit()) ? damage * 2 : damage;
}

void StatusList::SetDmg(int value) { SetValueOrCreateStatus(StatusType::dmg, static_cast<float>(value)); }
int StatusList::Crit() const { return Truncate(SumType(StatusType::crit)); }
int StatusList::Dig() const { return Truncate(SumType(StatusType::dig)); }
void StatusList::SetDig(int value) { SetValueOrCreateStatus(StatusType::dig, static_cast<float>(value)); }
float StatusList::Spd() const { return SumType(StatusType::spd); }
float StatusList::AtkSpd() const { return 1 / SumType(StatusType::atk_spd); }
float StatusList::AtkDst() const { return std::min(SumType(StatusType::atk_dst), SumType(StatusType::viewdst)); }
int StatusList::ViewDst() const { return Truncate(SumType(StatusType::viewdst)); }
float StatusList::Knockback() const { return SumType(StatusType::knock); }
void StatusList::SetKnockback(float value) { SetValueOrCreateStatus(StatusType::knock, value); }
float StatusList::ItemSize() const { return SumType(StatusType::itemsize); }
float StatusList::Recharge() const { return SumType(StatusType::recharge); }
float StatusList::PersonSize() const { return std::trunc(SumType(StatusType::personsize)); }
void StatusList::SetPersonSize(float value) { SetValueOrCreateStatus(StatusType::personsize, value); }
int StatusList::MaxSummons() const { return Truncate(SumType(StatusType::maxSumn)); }
int StatusList::CurrentSummons() const { return Truncate(SumType(StatusType::curSumn)); }
void StatusList::SetCurrentSummons(int value) { SetValueOrCreateStatus(StatusType::curSumn, static_cast<float>(value)); }
bool StatusList::IsDie() const { return CurrentHp() <= 0; }

void StatusList::SetLevel(int level) {
    _level = level;
    for (const StatusPtr& status : values) status->level = level;
}

void StatusList::AddStatus(StatusPtr status) {
    if (!status) throw std::invalid_argument("Cannot add a missing status");
    status->level = _level;
    values.push_back(status);
    OnStatusAdded(status);
}

void StatusList::RemoveStatus(StatusPtr status) {
    // `status` is held by value: the caller's reference may be the very element erased here.
    if (auto it = std::find(values.begin(), values.end(), status); it != values.end()) values.erase(it);
    OnStatusRemoved(status);
    if (status) status->OnChange.Clear();
}

void StatusList::AddList(const StatusList& list) {
    // Only the modifiers listed when the call starts, so that adding a list to itself ends.
    const std::size_t count = list.values.size();
    for (std::size_t i = 0; i < count && i < list.values.size(); ++i) AddStatus(list.values[i]);
}

void StatusList::RemoveList(const StatusList& list) {
    const std::vector<StatusPtr> toRemove = list.values;  // `list` may be this list
    for (const StatusPtr& status : toRemove)
        if (std::find(values.begin(), values.end(), status) != values.end()) RemoveStatus(status);
}

void StatusList::SetList(const StatusList& otherList) {
    values.clear();
    AddList(otherList);
}

std::unique_ptr<StatusList> StatusList::Copy() const {
    auto result = std::make_unique<StatusList>();
    for (const StatusPtr& status : values) result->AddStatus(status->copy());
    return result;
}

StatusList::StatusPtr StatusList::GetStatus(const Test& test) const {
    for (const StatusPtr& status : values)
        if (test(*status)) return status;
    return nullptr;
}

bool StatusList::HasStatus(const Test& test) const { return GetStatus(test) != nullptr; }

void StatusList::RemoveStatusLambda(const Test& test) {
    // Test everything first, then remove: removal callbacks may edit the list. Runs every frame
    // from Update, so nothing is allocated when nothing passes.
    auto first = std::find_if(values.begin(), values.end(), [&](const StatusPtr& s) { return test(*s); });
    if (first == values.end()) return;
    std::vector<StatusPtr> toRemove{*first};
    for (auto it = std::next(first); it != values.end(); ++it)
        if (test(**it)) toRemove.push_back(*it);
    for (const StatusPtr& status : toRemove) RemoveStatus(status);
}

StatusList::StatusPtr StatusList::FirstOfType(StatusType type) const {
    for (const StatusPtr& status : values)
        if (status->type == type) return status;
    return nullptr;
}

void StatusList::ChangeStatusValue(StatusType type, float delta) {
    const StatusPtr status = FirstOfType(type);
    if (!status) return;
    status->SetValue(status->Value() + delta);
    if (status->value < 0) status->SetValue(0);
}

StatusList::StatusPtr StatusList::SetValueOrCreateStatus(StatusType type, float value) {
    StatusPtr status = FirstOfType(type);
    if (!status) {
        status = std::make_shared<Status>(type, Operation::sum, 0.f);
        AddStatus(status);
    }
    status->SetValue(value);
    return status;
}

void StatusList::SetOwnerIdForList(const void* ownerId) {
    for (const StatusPtr& status : values) status->SetObjectId(ownerId);
}

void StatusList::Hit(int damage, bool useDefense) {
    float amount = static_cast<float>(damage);
    if (useDefense) amount = std::max(static_cast<float>(damage) - 0.5f * static_cast<float>(Def()), 1.f);
    // A dot without a period: it lands on the next Update and is then spent.
    auto hit = std::make_shared<Status>(StatusType::curhp, Operation::sum, -amount);
    hit->isDot = true;
    AddStatus(hit);
}

void StatusList::KillSelf() { Hit(CurrentHp(), false); }
void StatusList::restoreHp() { SetValueOrCreateStatus(StatusType::curhp, static_cast<float>(MaxHp())); }
bool StatusList::NeedRestoreHp() const { return CurrentHp() < MaxHp(); }

void StatusList::ResetCurrentStats() {
    SetValueOrCreateStatus(StatusType::curhp, static_cast<float>(MaxHp()));
    SetValueOrCreateStatus(StatusType::curSumn, 0);
}

void StatusList::CheckDie() {
    if (CurrentHp() <= 0) StartDie();
}

void StatusList::StartDie() {
    OnDie();
    OnDie.Clear();
}

void StatusList::Update(float dt) {
    // Without acting modifiers the walk below would tick nothing and find nothing to remove.
    const bool defaultTest = predicateRemoveInUpdate.target<DefaultRemoval>() != nullptr;
    if (_acting == 0 && defaultTest) {
        CheckDie();
        return;
    }
    // Whether the default clean-up test can pass for any modifier: only for a dot, a buff or a
    // spent stack. Without dots and buffs nothing ticks and no callback runs during the walk, so
    // what the walk saw still holds when it ends, and the second walk is saved for most lists.
    bool mayRemove = false;
    // By index, re-reading the size: callbacks may append (and the vector may reallocate).
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A plain permanent modifier never ticks and has no timeout to count down: most of a
        // list, every frame, so it is passed over before the copy below.
        if (const Status& s = *values[i]; s.timeoutMax <= 0 && !s.isDot) {
            if (s.CanRemoveStatus()) mayRemove = true;
            continue;
        }
        mayRemove = true;
        const StatusPtr status = values[i];  // keeps it alive should a callback remove it
        if (!status->Update(dt)) continue;
        if (status->isDot) {
            // The raw amount: a hit or a poison does not grow with the level.
            ChangeStatusValue(status->type, status->value);
            OnDotStep(status);
        }
    }
    // Any list's default test passes only what sets mayRemove; a caller's own test always walks.
    if (predicateRemoveInUpdate && (mayRemove || !defaultTest)) RemoveStatusLambda(predicateRemoveInUpdate);
    CheckDie();
}

std::string StatusList::GetSumLabelString() const {
    std::string text;
    std::vector<StatusType> shown;
    for (const StatusPtr& status : values) {
        if (std::find(shown.begin(), shown.end(), status->type) != shown.end()) continue;
        shown.push_back(status->type);
        text += Words::GetTranslateType(status->type) + ": " + Words::FormatNumber(SumType(status->type)) + "\n";
    }
    return text;
}

int StatusList::Score(const Status& status) { return static_cast<int>(status.type.Get()); }

std::string StatusList::GetAllLabelString() { return SortedLabelLines(false); }
std::string StatusList::GetAllSkinString() { return SortedLabelLines(true); }

std::string StatusList::SortedLabelLines(bool forSkin) {
    values.Sort([](const StatusPtr& a, const StatusPtr& b) { return Score(*a) < Score(*b); });
    std::string text;
    for (const StatusPtr& status : values) {
        // The skin card does not show the team, the sizes or the view range.
        const StatusType type = status->type;
        if (forSkin && (type == StatusType::team || type == StatusType::personsize || type == StatusType::itemsize ||
                        type == StatusType::viewdst))
            continue;
        text += Words::GetLabelString(*status) + "\n";
    }
    return text;
}
