/*
 * Raises OnUpdate before activating the section, so subscribers have already refreshed the count
 * and offers when it appears. Show does not go through Window::Show.
 */
#include "game/ui/shop/GemsShopUI.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void GemsShopUI::Show() {
    Refresh();
    gameObject().SetActive(true);
}

void GemsShopUI::Refresh() { OnUpdate.Invoke(); }

const FieldTable& GemsShopUI::Fields() const {
    static const FieldTable table{
        Window::Fields(),
        {Field::Of<&GemsShopUI::gemstoneCountLabel>("gemstoneCountLabel"), Field::Of<&GemsShopUI::itemsParent>("itemsParent")}};
    return table;
}
