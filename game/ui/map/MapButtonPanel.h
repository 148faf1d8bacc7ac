#pragma once
// One row of the material-box panel: the zone's materials, the price of one box and of ten,
// and the two buttons that buy them.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;
class Image;
class ItemData;
class Text;
class Transform;

class MapButtonPanel final : public Component {
public:
    // The currency's icon, `count` as the price of one box and nine times it as the price of ten.
    void SetPrice(const ItemData* data, int count);
    // Replace the click listeners of the single and the tenfold buy button.
    void SetChestButtonListener(std::function<void()> listener);
    void SetChestButtonX10Listener(std::function<void()> listener);
    Transform* Content() const { return content.Get(); }

    // "chestButton", "chestButtonX10", "currencyIcon", "currencyLabel", "currencyX10Label",
    // "content": paths below the row.
    const FieldTable& Fields() const override;

    Ref<Button> chestButton;
    Ref<Button> chestButtonX10;
    Ref<Image> currencyIcon;
    Ref<Text> currencyLabel;
    Ref<Text> currencyX10Label;
    Ref<Transform> content;
};
