/*
 * Turns a window request's argument into text by trying each window record type in turn. The
 * pointer form of any_cast yields null on a mismatch instead of throwing, so an empty or unrelated
 * argument falls through to "".
 */
#include "game/frame/Events.h"

std::string Events::ShowWindow::ToString() const {
    using namespace WindowParams;
    if (const auto* dialog = std::any_cast<DialogWindow>(&Argument)) return dialog->ToString();
    if (const auto* death = std::any_cast<DeathWindow>(&Argument)) return death->ToString();
    if (const auto* buy = std::any_cast<BuyDialog>(&Argument)) return buy->ToString();
    if (const auto* video = std::any_cast<VideoDialogWindow>(&Argument)) return video->ToString();
    if (const auto* craft = std::any_cast<CraftItemWindow>(&Argument)) return craft->ToString();
    if (const auto* info = std::any_cast<InventoryItemWindow>(&Argument)) return info->ToString();
    return "";
}
