#pragma once
// Children in a row or a column with spacing between them. Along the line each child gets a
// size between its minimum and preferred sizes (as the room allows), plus a share of any room
// left by its flexible size; across the line it fills the group, up to its preferred size unless
// it is flexible. With control child size off the children keep their own sizes and are only
// moved; force expand makes every child flexible.

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/LayoutGroup.h"

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ChildForceExpandWidth() const { return _forceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { _forceExpandWidth = value; }
    bool ChildForceExpandHeight() const { return _forceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { _forceExpandHeight = value; }
    bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool value) { _controlWidth = value; }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool value) { _controlHeight = value; }

    float MinWidth() const override { return Calc(0).min; }
    float PreferredWidth() const override { return Calc(0).preferred; }
    float FlexibleWidth() const override { return Calc(0).flexible; }
    float MinHeight() const override { return Calc(1).min; }
    float PreferredHeight() const override { return Calc(1).preferred; }
    float FlexibleHeight() const override { return Calc(1).flexible; }

    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
    const FieldTable& Fields() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };
    struct ChildSizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
    Totals Calc(int axis) const;
    void SetChildrenAlongAxis(int axis);

    bool _vertical;
    float _spacing = 0;
    bool _forceExpandWidth = true;
    bool _forceExpandHeight = true;
    bool _controlWidth = false;
    bool _controlHeight = false;
};
