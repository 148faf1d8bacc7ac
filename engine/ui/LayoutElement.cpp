#include "engine/ui/LayoutElement.h"

#include "engine/core/JsonFields.h"

void LayoutElement::ReadFields(const nlohmann::json& fields, TemplateReader&) {
    Fields::Read(fields, "ignoreLayout", _ignoreLayout);
    Fields::Read(fields, "minWidth", _minWidth);
    Fields::Read(fields, "preferredWidth", _preferredWidth);
    Fields::Read(fields, "flexibleWidth", _flexibleWidth);
    Fields::Read(fields, "minHeight", _minHeight);
    Fields::Read(fields, "preferredHeight", _preferredHeight);
    Fields::Read(fields, "flexibleHeight", _flexibleHeight);
    Fields::Read(fields, "layoutPriority", _layoutPriority);
}
