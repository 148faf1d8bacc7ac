#pragma once
// The skin section of the shop (WindowId::SkinsWindow): the gem count, the buy button with its
// price, the video button with its mark, one slot per catalogue skin, and the name and stats of
// the equipped skin. The skin service fills it; showing it only activates it (it lives inside
// the shop, which pauses the game and takes the queue entry).

#include "engine/core/Ref.h"
#include "game/ui/windows/Window.h"

class Button;
class Image;
class Text;
class Transform;

class SkinWindow final : public Window {
public:
    void Show() override;

    // Window's fields and "gemstoneLabel", "buyButton", "content", "nameLabel", "statusLabel",
    // "videoButton", "videoSkinIcon", "buyText" (paths below the section).
    const FieldTable& Fields() const override;

    Ref<Text> gemstoneLabel;
    Ref<Button> buyButton;
    Ref<Transform> content;
    Ref<Text> nameLabel;
    Ref<Text> statusLabel;
    Ref<Button> videoButton;
    Ref<Image> videoSkinIcon;
    Ref<Text> buyText;
};
