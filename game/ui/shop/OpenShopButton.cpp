/*
 * Connects a Button on the same object to the shop, so that a click ends in ShopWindow::Open with
 * this component's section.
 */
#include "game/ui/shop/OpenShopButton.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/shop/ShopWindow.h"

void OpenShopButton::Awake() {
    Button* button = GetComponent<Button>();
    if (!button) return;
    // Capturing a Ref instead of the raw pointer makes a click do nothing once this component is
    // gone.
    button->AddListener([self = Ref<OpenShopButton>(this)] {
        if (const OpenShopButton* owner = self.Get()) owner->Open();
    });
}

void OpenShopButton::Open() const { ShopWindow::Open(scrollIndex); }

const FieldTable& OpenShopButton::Fields() const {
    static const FieldTable table{Field::Of<&OpenShopButton::scrollIndex>("scrollIndex")};
    return table;
}
