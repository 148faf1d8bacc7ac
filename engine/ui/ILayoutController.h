#pragma once
// Components that rewrite rectangles in the canvas's layout pass. The pass walks each canvas
// twice, first for widths and then for heights (a wrapped text's height depends on its width),
// parents before children; on each object the self controllers (fitters, which size their own
// element) run before the others (groups, which place the children).

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};
