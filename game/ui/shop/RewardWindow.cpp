/*
 * Extends the base window's field table with one entry, built once on the first call.
 */
#include "game/ui/shop/RewardWindow.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"

const FieldTable& RewardWindow::Fields() const {
    static const FieldTable table{Window::Fields(), {Field::Of<&RewardWindow::content>("content")}};
    return table;
}
