#include "game/behaviour/StateEnum.h"

#include "engine/core/EnumNames.h"

namespace {
constexpr EnumNames<StateEnum, 7> Names({{
    {StateEnum::Control, "Control"},
    {StateEnum::Attack, "Attack"},
    {StateEnum::Walk, "Walk"},
    {StateEnum::Idle, "Idle"},
    {StateEnum::RunAway, "RunAway"},
    {StateEnum::WalkAway, "WalkAway"},
    {StateEnum::Rush, "Rush"},
}});
}  // namespace

// The table's names are literals, so a found view ends in a terminator.
const char* StateEnumName(StateEnum key) {
    const std::string_view name = Names.NameOf(key);
    return name.empty() ? "" : name.data();
}
