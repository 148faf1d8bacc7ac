/*
 * Builds and takes apart the object that stands for a generic list in a message. Make and Elements
 * form their class names from the same ListPrefix, so a list made here passes the name test there.
 * Elements checks the kind, the name and the size before it touches an element, and hands back
 * pointers to the very objects of the graph, not copies.
 */
#include "game/persistence/NrbfList.h"

#include "game/persistence/NrbfFormatError.h"

namespace {
constexpr const char* ListPrefix = "System.Collections.Generic.List`1[[";
}

std::string NrbfList::ClassName(const std::string& elementClass, const std::string& library) {
    return ListPrefix + elementClass + ", " + library + "]]";
}

NrbfTypeInfo NrbfList::Type(const std::string& elementClass, const std::string& library) {
    return NrbfTypeInfo::SystemClass(ClassName(elementClass, library));
}

NrbfObjectPtr NrbfList::Make(const std::string& elementClass, const std::string& library, std::vector<NrbfObjectPtr> elements) {
    const std::size_t size = elements.size();
    // Five elements take the capacity through 0, 4 and 8, which leaves three nulls at the end; an
    // empty list keeps 0.
    std::size_t capacity = 0;
    while (capacity < size) capacity = capacity == 0 ? 4 : capacity * 2;
    std::vector<NrbfValue> items(capacity);
    for (std::size_t i = 0; i < size; ++i) items[i] = std::move(elements[i]);
    NrbfObjectPtr list = NrbfObject::MakeClass(ClassName(elementClass, library), "");
    list->Add("_items", NrbfTypeInfo::Class(elementClass + "[]", library),
              NrbfObject::MakeArray(NrbfTypeInfo::Class(elementClass, library), std::move(items)));
    list->Add("_size", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), static_cast<std::int32_t>(size));
    list->Add("_version", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), static_cast<std::int32_t>(size));
    return list;
}

std::vector<NrbfObjectPtr> NrbfList::Elements(const NrbfObject& list, const std::string& elementClass) {
    // The comma ends the element name, so a list of "AB" does not pass for a list of "A".
    const std::string prefix = ListPrefix + elementClass + ",";
    if (list.kind != NrbfObject::Kind::Class || list.className.rfind(prefix, 0) != 0)
        throw NrbfFormatError("expected a list of " + elementClass + ", found " + (list.className.empty() ? "an array" : list.className));
    const NrbfObjectPtr items = list.Object("_items");
    const std::int32_t size = list.Int32("_size");
    // A null _items counts as length 0: only size 0 then passes the check below, and the loop does
    // not touch the null pointer.
    const std::size_t length = items ? items->elements.size() : 0;
    if (items && items->kind != NrbfObject::Kind::Array) throw NrbfFormatError("the _items of a list is not an array");
    if (size < 0 || static_cast<std::size_t>(size) > length)
        throw NrbfFormatError("list size " + std::to_string(size) + " does not fit its array of " + std::to_string(length));
    std::vector<NrbfObjectPtr> elements;
    for (std::int32_t i = 0; i < size; ++i) {
        const NrbfValue& value = items->elements[static_cast<std::size_t>(i)];
        // Null elements keep their place in the result, so callers must test the pointers they
        // get.
        if (std::holds_alternative<std::monostate>(value)) {
            elements.push_back(nullptr);
            continue;
        }
        const NrbfObjectPtr* object = std::get_if<NrbfObjectPtr>(&value);
        if (!object || (*object)->kind != NrbfObject::Kind::Class || (*object)->className != elementClass)
            throw NrbfFormatError("an element of a list of " + elementClass + " is something else");
        elements.push_back(*object);
    }
    return elements;
}
