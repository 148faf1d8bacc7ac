/*
 * Decides whether two show requests are equal. SameWindowRequest compares the id and the stacking
 * flag, then SameWindowArgument looks inside the two std::any values. For that it tries a fixed
 * list of argument types, each with its own Same overload, until one matches.
 */
#include "game/ui/windows/WindowRequest.h"

#include <functional>
#include <optional>
#include <string>

#include "game/entities/Person.h"
#include "game/items/Item.h"

namespace {
// True when both are empty. Two set actions count as different even if one is a copy of the other,
// so a dialog with a YesAction does not even equal itself.
template <class F>
bool SameAction(const std::function<F>& a, const std::function<F>& b) {
    return !a && !b;
}

using namespace Events::WindowParams;

bool Same(const DialogWindow& a, const DialogWindow& b) {
    return SameAction(a.YesAction, b.YesAction) && SameAction(a.NoAction, b.NoAction) && a.DialogText == b.DialogText &&
           a.ShowNo == b.ShowNo && a.YesText == b.YesText;
}
bool Same(const CraftItemWindow& a, const CraftItemWindow& b) { return a.Person == b.Person && a.ItemData == b.ItemData; }
bool Same(const InventoryItemWindow& a, const InventoryItemWindow& b) {
    return a.item == b.item && a.allowEquip == b.allowEquip && a.targetPerson == b.targetPerson;
}
bool Same(const DeathWindow& a, const DeathWindow& b) {
    return a.kills == b.kills && a.time == b.time && SameAction(a.HomeAction, b.HomeAction);
}
bool Same(const BuyDialog& a, const BuyDialog& b) {
    return SameAction(a.BuyAction, b.BuyAction) && SameAction(a.CloseAction, b.CloseAction) && a.VideoRewardId == b.VideoRewardId &&
           SameAction(a.CalcCost, b.CalcCost) && a.Title == b.Title && a.Message == b.Message;
}
bool Same(const VideoDialogWindow& a, const VideoDialogWindow& b) {
    return SameAction(a.VideoAction, b.VideoAction) && SameAction(a.NoAction, b.NoAction) && a.RewardId == b.RewardId &&
           a.VideoDialogText == b.VideoDialogText && a.FreeDialogText == b.FreeDialogText;
}
bool Same(const std::string& a, const std::string& b) { return a == b; }
bool Same(int a, int b) { return a == b; }

// Whether two arguments of the same type are equal; nothing when they are not Ts.
template <class T>
std::optional<bool> Compare(const std::any& a, const std::any& b) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The second
    // cast is dereferenced unchecked, so callers must pass two values of the same type, which
    // SameWindowArgument ensures.
    const T* x = std::any_cast<T>(&a);
    if (!x) return std::nullopt;
    return Same(*x, *std::any_cast<T>(&b));
}

// Tries the types from left to right and keeps the first result, including a false one; later
// types are then skipped. A new argument type needs a Same overload declared above Compare and a
// place in the list below. Without that place, two equal values of it still compare as different.
template <class... Ts>
bool SameOfKnownType(const std::any& a, const std::any& b) {
    std::optional<bool> same;
    ((same = same ? same : Compare<Ts>(a, b)), ...);
    // A value of a type with no comparison here is never the same as another.
    return same.value_or(false);
}
}  // namespace

bool SameWindowArgument(const std::any& a, const std::any& b) {
    // Two missing arguments are the same; one missing and one present are not.
    if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
    if (a.type() != b.type()) return false;
    return SameOfKnownType<DialogWindow, CraftItemWindow, InventoryItemWindow, DeathWindow, BuyDialog, VideoDialogWindow,
                           std::string, int>(a, b);
}

bool SameWindowRequest(const Events::ShowWindow& a, const Events::ShowWindow& b) {
    return a.Id == b.Id && a.HideInStack == b.HideInStack && SameWindowArgument(a.Argument, b.Argument);
}
