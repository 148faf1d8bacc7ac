/*
 * Sells one offer for gems. Show copies the opening record, works out the price once, fills the
 * labels and wires the buttons; a press of the gem button then goes through Buy, which checks the
 * hero's inventory, takes the gems and runs the offer's action before the dialog hides. From Start
 * to OnDestroy the window is also registered with the video manager, whose load callbacks only
 * change how the buttons look and whether the video button can be pressed.
 */
#include "game/ui/dialogs/BuyDialogWindow.h"

#include <span>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/entities/UnitModel.h"
#include "game/items/Inventory.h"
#include "game/items/ItemConst.h"
#include "game/rewards/VideoManagerTool.h"
#include "game/ui/dialogs/DialogWindow.h"
#include "game/ui/shop/ShopWindow.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/ModelTool.h"

namespace {
// The hero's inventory, or null before the hero model exists.
Inventory* HeroInventory() {
    // Looked up afresh for each purchase, because the returned pointer is only good while the hero
    // model lives; don't store it.
    const ModelTool* models = ModelTool::TryInstance();
    const std::shared_ptr<UnitModel> hero = models ? models->HeroModel() : nullptr;
    return hero ? hero->inventory.get() : nullptr;
}

void Tint(Button* button, Color color) {
    if (!button) return;
    if (Graphic* graphic = button->TargetGraphic()) graphic->SetColor(color);
}
}  // namespace

void BuyDialogWindow::Start() {
    Window::Start();
    if (VideoManagerTool* videos = VideoManagerTool::TryInstance()) videos->Add(this, true);
}

void BuyDialogWindow::OnDestroy() {
    // The manager outlives the scene's windows; it must not call a dialog that is gone.
    if (VideoManagerTool* videos = VideoManagerTool::TryInstance()) videos->Remove(this);
}

void BuyDialogWindow::Show() {
    arg = Window::GetArgument<Events::WindowParams::BuyDialog>();
    // An offer without a price is free (no caller makes one).
    const int price = arg.CalcCost ? arg.CalcCost() : 0;
    if (Text* cost = costLabel.Get()) cost->SetText(price > 0 ? std::to_string(price) : "Free");
    // The price is fixed here: Buy charges this count and does not call CalcCost again, so the
    // hero pays what the label showed even if the cost changes while the dialog is open. A price
    // of 0 or below reads "Free", and Buy takes nothing for it.
    buyCurrency = ItemCount(ItemConst::GemstoneData, price);
    if (Text* title = titleLabel.Get()) title->SetText(arg.Title);
    if (Text* text = messageLabel.Get()) text->SetText(arg.Message);
    AddGemstoneAction(arg.BuyAction);
    AddCloseAction(arg.CloseAction);
    if (VideoManagerTool* videos = VideoManagerTool::TryInstance()) videos->LoadVideo(this);
    Window::Show();
}

void BuyDialogWindow::Close() {
    // Pressing the button, not hiding directly, runs the caller's close action, so Escape ends the
    // offer the same way as a click.
    if (Button* close = closeButton.Get()) close->Press();
    else Hide();
}

bool BuyDialogWindow::Confirm() {
    Button* gems = gemstoneButton.Get();
    return gems && gems->Press();
}

void BuyDialogWindow::AddGemstoneAction(std::function<void()> action) {
    Button* gems = gemstoneButton.Get();
    if (!gems) return;
    gems->RemoveAllListeners();
    // The listener holds a Ref and not a bare pointer, so a press after the window is gone does
    // nothing. The inner lambda borrows the action and the hide call by reference, which works
    // only because Buy runs it before returning and does not keep it.
    gems->AddListener([self = Ref<BuyDialogWindow>(this), action = std::move(action), hide = HideAction()] {
        BuyDialogWindow* dialog = self.Get();
        if (!dialog) return;
        dialog->Buy([&action, &hide] {
            if (action) action();
            hide();
        });
    });
}

void BuyDialogWindow::AddCloseAction(std::function<void()> action) {
    Button* close = closeButton.Get();
    if (!close) return;
    close->RemoveAllListeners();
    // The caller's action takes the place of hiding, it is not added to it: an action that should
    // also close the dialog must do so itself.
    close->AddListener(action ? std::move(action) : HideAction());
}

void BuyDialogWindow::Buy(const std::function<void()>& action) {
    Inventory* inventory = HeroInventory();
    const int price = buyCurrency.count;
    // The price test comes first, so a free offer needs neither a hero nor an inventory. For a
    // price of 30, a missing hero makes the offer unaffordable, and a true result proves the
    // inventory is there, which the consume call below relies on.
    const bool affordable = price <= 0 || (inventory && buyCurrency.itemData && inventory->HasItemCount(buyCurrency));
    if (affordable) {
        // The gems go before the action runs, so whatever the action reads or opens already sees
        // the lower count.
        if (price > 0) inventory->consumeItemList(std::span<const ItemCount>(&buyCurrency, 1));
        if (action) action();
        return;
    }
    // The question leads to the shop; a build without the shop only tells, so that no yes goes nowhere.
    if (!UIEventListener::IsRegistered(WindowId::ShopWindow)) {
        DialogWindow::ShowOkDialog("Need more gems", "OK");
        return;
    }
    DialogWindow::ShowDialog(
        "Need more gems", [] { ShopWindow::Open(ShopWindow::GemsSection); }, nullptr);
}

void BuyDialogWindow::UpdateReviveButtons(bool flag) {
    if (Button* video = videoButton.Get()) {
        video->gameObject().SetActive(false);
        video->SetInteractable(false);
    }
    if (Text* label = videoLabel.Get()) label->SetText(flag ? "VIDEO" : "NO VIDEO");
    Tint(videoButton.Get(), Color{1, 0, 0, 1});
    Tint(gemstoneButton.Get(), Color{0, 1, 0, 1});
}

void BuyDialogWindow::OnVideoLoadStart() {
    if (Text* label = videoLabel.Get()) label->SetText("wait...");
    if (Button* video = videoButton.Get()) video->SetInteractable(false);
}

void BuyDialogWindow::OnVideoLoadEnd(bool status) { UpdateReviveButtons(status); }

const FieldTable& BuyDialogWindow::Fields() const {
    static const FieldTable table{
        Window::Fields(),
        {Field::Of<&BuyDialogWindow::titleLabel>("titleLabel"), Field::Of<&BuyDialogWindow::messageLabel>("messageLabel"),
         Field::Of<&BuyDialogWindow::costLabel>("costLabel"), Field::Of<&BuyDialogWindow::videoLabel>("videoLabel"),
         Field::Of<&BuyDialogWindow::gemstoneButton>("gemstoneButton"), Field::Of<&BuyDialogWindow::videoButton>("videoButton"),
         Field::Of<&BuyDialogWindow::closeButton>("closeButton")}};
    return table;
}
