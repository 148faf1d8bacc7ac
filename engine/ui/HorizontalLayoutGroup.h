#pragma once
// Children in a row, left to right in sibling order.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};
