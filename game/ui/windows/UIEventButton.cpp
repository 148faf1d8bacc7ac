/*
 * Reads its window id through ReadWindowId and lists WindowIdChoices as the values to choose from.
 */
#include "game/ui/windows/UIEventButton.h"

#include "engine/core/FieldTable.h"
#include "game/ui/windows/WindowIdField.h"

const FieldTable& UIEventButton::Fields() const {
    static const FieldTable table{
        Field::With<&UIEventButton::windowId, ReadWindowId>("windowId", FieldKind::Choice, WindowIdChoices())};
    return table;
}
