/*
 * Activates the skin section and has the skin service fill it. Show makes the object active first,
 * then asks SkinController, if there is one, to hook up the buy button and refresh the widgets
 * that Fields binds from the template.
 */
#include "game/skins/SkinWindow.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/skins/SkinController.h"

void SkinWindow::Show() {
    gameObject().SetActive(true);
    // Without a skin service the section still opens, showing whatever its widgets held before.
    if (SkinController* skins = SkinController::TryInstance()) {
        skins->AddBuyButtonListener();
        skins->UpdateUi();
    }
}

const FieldTable& SkinWindow::Fields() const {
    static const FieldTable table{
        Window::Fields(),
        {Field::Of<&SkinWindow::gemstoneLabel>("gemstoneLabel"), Field::Of<&SkinWindow::buyButton>("buyButton"),
         Field::Of<&SkinWindow::content>("content"), Field::Of<&SkinWindow::nameLabel>("nameLabel"),
         Field::Of<&SkinWindow::statusLabel>("statusLabel"), Field::Of<&SkinWindow::videoButton>("videoButton"),
         Field::Of<&SkinWindow::videoSkinIcon>("videoSkinIcon"), Field::Of<&SkinWindow::buyText>("buyText")}};
    return table;
}
