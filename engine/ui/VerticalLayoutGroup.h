#pragma once
// Children in a column, top to bottom in sibling order.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};
