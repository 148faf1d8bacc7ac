#pragma once
// The same button behaviour as WindowShowOnClick, under the field name "windowId".

#include "game/ui/windows/WindowShowOnClick.h"

class UIEventButton final : public WindowShowOnClick {
public:
    const FieldTable& Fields() const override;
};
