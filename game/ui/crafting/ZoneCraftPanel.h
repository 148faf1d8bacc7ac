#pragma once
// One zone of the crafting window: its title ("Zone 2") and the node that holds the item slots
// of the zone's craftable kinds.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RectTransform;
class Text;
class Transform;

class ZoneCraftPanel final : public Component {
public:
    // The cached layout rectangle, or the panel's own.
    ::RectTransform* RectTransform() const;

    // "zoneLabel", "itemHolder", "rectTransform": paths below the panel.
    const FieldTable& Fields() const override;

    Ref<Text> zoneLabel;
    Ref<Transform> itemHolder;

private:
    Ref<::RectTransform> _rectTransform;
};
