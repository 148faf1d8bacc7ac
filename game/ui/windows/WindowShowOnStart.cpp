/*
 * Exposes the marker's window id to templates, with the same names and the same check as
 * WindowShowOnClick.
 */
#include "game/ui/windows/WindowShowOnStart.h"

#include "engine/core/FieldTable.h"
#include "game/ui/windows/WindowIdField.h"

const FieldTable& WindowShowOnStart::Fields() const {
    static const FieldTable table{Field::With<&WindowShowOnStart::windowId, ReadWindowId>("WindowId", FieldKind::Choice, WindowIdChoices())};
    return table;
}
