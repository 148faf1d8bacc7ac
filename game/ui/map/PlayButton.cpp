/*
 * Hooks the click of the Button on its own object to the shop's material section; an object
 * without a Button stays inert.
 */
#include "game/ui/map/PlayButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/shop/ShopWindow.h"

void PlayButton::Awake() {
    if (Button* button = GetComponent<Button>()) button->AddListener([] { ShopWindow::Open(ShopWindow::MaterialSection); });
}
