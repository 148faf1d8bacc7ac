#pragma once
// When two requests to show a window are the same one: same id, same hideInStack and arguments
// equal by value. Opening a window with the request already queued adds no second entry.
//
// Arguments compare by their fields. Actions (std::function) cannot be compared, so two records
// are equal only where both leave an action out: a record carrying a caller's action is a new
// request every time, as a closure made afresh by the caller would be.

#include <any>

#include "game/frame/Events.h"

bool SameWindowArgument(const std::any& a, const std::any& b);
bool SameWindowRequest(const Events::ShowWindow& a, const Events::ShowWindow& b);
