#pragma once
// An object graph of the binary object format: class instances with named, typed members, and
// arrays. The writer takes such a graph and the reader returns one. An object held twice in a
// graph is one object of the message (written once and referenced).
//
// Releasing a graph never recurses: a message may chain objects as deep as it likes (each one
// referring to the next), and the last owner of the head lets the whole chain go in a loop.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/persistence/NrbfTypes.h"

class NrbfObject;
using NrbfObjectPtr = std::shared_ptr<NrbfObject>;

// A member's or element's value: null, a primitive, a text or an object.
using NrbfValue = std::variant<std::monostate, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                               std::uint32_t, std::int64_t, std::uint64_t, float, double, std::string, NrbfObjectPtr>;

struct NrbfMember {
    std::string name;
    NrbfTypeInfo type;
    NrbfValue value;
};

class NrbfObject {
public:
    enum class Kind { Class, Array };

    NrbfObject() = default;
    NrbfObject(const NrbfObject&) = delete;
    NrbfObject& operator=(const NrbfObject&) = delete;
    ~NrbfObject();

    // A class instance. An empty library means the runtime's own (a system class). A value type
    // (an enumeration, a structure) is written inline where it is used instead of referenced.
    static NrbfObjectPtr MakeClass(std::string className, std::string library, bool valueType = false);
    // A one-dimensional array.
    static NrbfObjectPtr MakeArray(NrbfTypeInfo elementType, std::vector<NrbfValue> elements);

    NrbfObject& Add(std::string name, NrbfTypeInfo type, NrbfValue value);

    // The member of that name; throws NrbfFormatError when the class has none.
    const NrbfValue& Member(std::string_view name) const;
    // The member's value as that type; throws NrbfFormatError when it is missing or of another
    // type.
    std::int32_t Int32(std::string_view name) const;
    bool Boolean(std::string_view name) const;
    // A null text reads as empty.
    std::string String(std::string_view name) const;
    // Null for a null member.
    NrbfObjectPtr Object(std::string_view name) const;

    Kind kind = Kind::Class;
    std::string className;
    std::string library;
    bool valueType = false;
    std::vector<NrbfMember> members;
    NrbfTypeInfo elementType;
    std::vector<NrbfValue> elements;
};
