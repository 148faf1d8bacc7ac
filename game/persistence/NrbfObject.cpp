/*
 * Holds the nodes of an object graph, builds them and reads members back by name with a type
 * check. Int32, Boolean, String and Object go through Member and As, so a missing name and a wrong
 * type both end in NrbfFormatError. The destructor takes the children out of nodes about to die
 * and releases them from a list, which keeps the call depth flat.
 */
#include "game/persistence/NrbfObject.h"

#include "game/persistence/NrbfFormatError.h"

namespace {
// Moves the objects `object` holds into `pending`, leaving it without children.
void TakeChildren(NrbfObject& object, std::vector<NrbfObjectPtr>& pending) {
    auto take = [&pending](NrbfValue& value) {
        // Moving empties the pointer in the slot, so the later destruction of the vectors has
        // nothing left to release.
        if (auto* child = std::get_if<NrbfObjectPtr>(&value); child && *child) pending.push_back(std::move(*child));
    };
    for (NrbfMember& member : object.members) take(member.value);
    for (NrbfValue& element : object.elements) take(element);
}
}  // namespace

NrbfObject::~NrbfObject() {
    // A child this object owns alone would release its own children inside its destructor, and
    // so on down the chain; instead each such child gives up its children here before it goes.
    std::vector<NrbfObjectPtr> pending;
    TakeChildren(*this, pending);
    while (!pending.empty()) {
        NrbfObjectPtr next = std::move(pending.back());
        pending.pop_back();
        // A count of one means `next` is the last owner. In a chain A, B, C, freeing A puts B in
        // the list, and B hands over C before it goes; a node with other owners lives on and keeps
        // its children.
        if (next.use_count() == 1) TakeChildren(*next, pending);
    }
}

NrbfObjectPtr NrbfObject::MakeClass(std::string className, std::string library, bool valueType) {
    auto object = std::make_shared<NrbfObject>();
    object->className = std::move(className);
    object->library = std::move(library);
    object->valueType = valueType;
    return object;
}

NrbfObjectPtr NrbfObject::MakeArray(NrbfTypeInfo elementType, std::vector<NrbfValue> elements) {
    auto object = std::make_shared<NrbfObject>();
    object->kind = Kind::Array;
    object->elementType = std::move(elementType);
    object->elements = std::move(elements);
    return object;
}

NrbfObject& NrbfObject::Add(std::string name, NrbfTypeInfo type, NrbfValue value) {
    members.push_back({std::move(name), std::move(type), std::move(value)});
    return *this;
}

const NrbfValue& NrbfObject::Member(std::string_view name) const {
    for (const NrbfMember& member : members)
        if (member.name == name) return member.value;
    throw NrbfFormatError("class " + className + " has no member " + std::string(name));
}

namespace {
template <class T>
const T& As(const NrbfObject& object, std::string_view name, const char* expected) {
    const NrbfValue& value = object.Member(name);
    // The alternative must match exactly: a 16-bit member read through Int32 throws instead of
    // being widened.
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw NrbfFormatError("member " + std::string(name) + " of " + object.className + " is not " + expected);
}
}  // namespace

std::int32_t NrbfObject::Int32(std::string_view name) const { return As<std::int32_t>(*this, name, "a 32-bit integer"); }

bool NrbfObject::Boolean(std::string_view name) const { return As<bool>(*this, name, "a boolean"); }

std::string NrbfObject::String(std::string_view name) const {
    // Member throws for an absent name, so only a member that is there and null reads as empty.
    if (std::holds_alternative<std::monostate>(Member(name))) return {};
    return As<std::string>(*this, name, "a text");
}

NrbfObjectPtr NrbfObject::Object(std::string_view name) const {
    if (std::holds_alternative<std::monostate>(Member(name))) return nullptr;
    return As<NrbfObjectPtr>(*this, name, "an object");
}
