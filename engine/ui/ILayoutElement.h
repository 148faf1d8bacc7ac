#pragma once
// What an element asks of the layout groups that place it: minimum, preferred and flexible sizes
// per axis, in canvas units. A negative value means "no opinion"; where several components of one
// object answer, the highest priority that has an opinion wins (a LayoutElement outranks the
// sizes that images, texts and groups work out for themselves).

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};
