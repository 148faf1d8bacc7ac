/*
 * Maps field names to the private members of LayoutElement, in one table that all instances share.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/FieldTable.h"

const FieldTable& LayoutElement::Fields() const {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The entries name members, not an object.
    static const FieldTable table{Field::Of<&LayoutElement::_ignoreLayout>("ignoreLayout"),
                                  Field::Of<&LayoutElement::_minWidth>("minWidth"),
                                  Field::Of<&LayoutElement::_preferredWidth>("preferredWidth"),
                                  Field::Of<&LayoutElement::_flexibleWidth>("flexibleWidth"),
                                  Field::Of<&LayoutElement::_minHeight>("minHeight"),
                                  Field::Of<&LayoutElement::_preferredHeight>("preferredHeight"),
                                  Field::Of<&LayoutElement::_flexibleHeight>("flexibleHeight"),
                                  Field::Of<&LayoutElement::_layoutPriority>("layoutPriority")};
    return table;
}
