/*
 * Gives the panel's layout rectangle, taking the wired reference first and the panel's own
 * component when that is empty, and names the three references the field table can fill.
 */
#include "game/ui/crafting/ZoneCraftPanel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

RectTransform* ZoneCraftPanel::RectTransform() const {
    if (::RectTransform* cached = _rectTransform.Get()) return cached;
    return GetComponent<::RectTransform>();
}

const FieldTable& ZoneCraftPanel::Fields() const {
    static const FieldTable table{Field::Of<&ZoneCraftPanel::zoneLabel>("zoneLabel"), Field::Of<&ZoneCraftPanel::itemHolder>("itemHolder"),
                                  Field::Of<&ZoneCraftPanel::_rectTransform>("rectTransform")};
    return table;
}
