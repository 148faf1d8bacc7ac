#pragma once
// One offer of the shop's gems section: how many gems it gives, what it costs, and the video
// mark of an offer paid by watching a video.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;
class GameObject;
class Image;
class Text;

class GemsPanel final : public Component {
public:
    // "currencyIcon", "currencyLabel", "buyButton", "costLabel", "adIcon": paths below the panel.
    const FieldTable& Fields() const override;

    Ref<Image> currencyIcon;
    Ref<Text> currencyLabel;
    Ref<Button> buyButton;
    Ref<Text> costLabel;
    Ref<Image> adIcon;
};
