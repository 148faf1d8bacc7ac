#pragma once
// A button that opens the shop at one of its sections (scrollIndex: 0 material boxes, 1 skins,
// 2 gems).

#include "engine/core/Component.h"

class OpenShopButton final : public Component {
public:
    void Awake() override;
    // Opens the shop and glides it to scrollIndex.
    void Open() const;

    // "scrollIndex".
    const FieldTable& Fields() const override;

    int scrollIndex = 0;
};
