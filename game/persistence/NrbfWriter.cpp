/*
 * Turns an object graph into one binary message by draining a queue. Run gives the root the first
 * id and queues it; writing an object's values gives ids to the objects it refers to and queues
 * those in turn, until the queue is empty and the end record closes the message. One counter
 * numbers objects, libraries and texts, so the order of the calls that take an id decides the
 * bytes. Libraries and class layouts already written are remembered, and later records point back
 * to them by id. Value types found among the values skip the queue and are written in place.
 */
#include "game/persistence/NrbfWriter.h"

#include <bit>
#include <cstring>
#include <deque>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

static_assert(std::endian::native == std::endian::little, "the format is little-endian; the writer copies bytes as they are");

namespace {
// Serves a single Run: the counter and the tables are not reset, and the output is moved away at
// the end. Objects are tracked by raw pointer, so the caller's root must keep the graph alive and
// unchanged meanwhile.
class NrbfMessageWriter {
public:
    std::string Run(const NrbfObjectPtr& root) {
        if (!root) throw std::logic_error("a message needs a root object");
        const std::int32_t rootId = IdOf(root);
        Byte(NrbfRecordType::SerializedStreamHeader);
        Int(rootId);
        Int(-1);  // header id
        Int(1);   // major version
        Int(0);   // minor version
        while (!_queue.empty()) {
            const NrbfObject* object = _queue.front();
            _queue.pop_front();
            WriteObject(*object, _ids.at(object));
        }
        Byte(NrbfRecordType::MessageEnd);
        return std::move(_out);
    }

private:
    template <class E>
    void Byte(E value) {
        _out.push_back(static_cast<char>(value));
    }
    // Copies the value's own memory, so the size of T is its size in the message; callers must
    // pass exactly the width the format wants.
    template <class T>
    void Raw(T value) {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        _out.append(bytes, sizeof(T));
    }
    void Int(std::int32_t value) { Raw(value); }
    // Length prefixed: the UTF-8 byte count in 7-bit groups, low group first.
    void Text(const std::string& text) {
        // For 300 bytes the first pass takes 0x2c and leaves 2, so 0xac goes out, and 0x02 then
        // ends the prefix. The loop body also runs once for an empty text, giving the single byte
        // 0.
        std::uint32_t length = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t group = length & 0x7f;
            length >>= 7;
            if (length) group |= 0x80;
            _out.push_back(static_cast<char>(group));
        } while (length);
        _out += text;
    }

    // An object met for the first time gets the next id and joins the queue.
    std::int32_t IdOf(const NrbfObjectPtr& object) {
        // An existing entry is left alone, so an object referred to twice, or by a cycle of
        // references, keeps its id and is queued once.
        auto [it, added] = _ids.try_emplace(object.get(), _nextId);
        if (added) {
            ++_nextId;
            _queue.push_back(object.get());
        }
        return it->second;
    }

    // Writes a complete record of its own, so it must run before the kind byte of the record that
    // needs the library. An empty name takes no id and writes nothing.
    void NeedLibrary(const std::string& library) {
        if (library.empty() || _libraries.contains(library)) return;
        const std::int32_t id = _nextId++;
        _libraries.emplace(library, id);
        Byte(NrbfRecordType::BinaryLibrary);
        Int(id);
        Text(library);
    }
    void NeedLibraries(const NrbfTypeInfo& type) {
        if (type.binaryType == NrbfBinaryType::Class) NeedLibrary(type.library);
    }

    void WriteObject(const NrbfObject& object, std::int32_t id) {
        if (object.kind == NrbfObject::Kind::Array)
            WriteArray(object, id);
        else
            WriteClass(object, id);
    }

    void WriteClass(const NrbfObject& object, std::int32_t id) {
        // A class's record is shared only with objects of the very same layout: a file may hold
        // two classes of one name whose members differ, and each must keep its own.
        ClassLayoutKey key{object.className, object.library, {}};
        for (const NrbfMember& member : object.members) key.members.emplace_back(member.name, member.type);
        if (auto known = _metadata.find(key); known != _metadata.end()) {
            Byte(NrbfRecordType::ClassWithId);
            Int(id);
            // This id is negative when the layout first appeared in an inline value.
            Int(known->second);
        } else {
            const bool system = object.library.empty();
            // The object already holds its id here, so a root with id 1 gives its own new library
            // id 2.
            NeedLibrary(object.library);
            for (const NrbfMember& member : object.members) NeedLibraries(member.type);
            Byte(system ? NrbfRecordType::SystemClassWithMembersAndTypes : NrbfRecordType::ClassWithMembersAndTypes);
            Int(id);
            Text(object.className);
            Int(static_cast<std::int32_t>(object.members.size()));
            // Names, kinds and details are three separate runs, not one block per member. Members
            // of type Int32, String and Class give the kinds 0, 1 and 4, then the details 8,
            // nothing, and a class name with its library id.
            for (const NrbfMember& member : object.members) Text(member.name);
            for (const NrbfMember& member : object.members) Byte(member.type.binaryType);
            for (const NrbfMember& member : object.members) TypeDetails(member.type);
            if (!system) Int(_libraries.at(object.library));
            // Recorded before the values go out, so that an inline value of the same layout among
            // them can already point at this record.
            _metadata.emplace(std::move(key), id);
        }
        for (const NrbfMember& member : object.members) Value(member.type, member.value, member.name);
    }

    void TypeDetails(const NrbfTypeInfo& type) {
        switch (type.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: Byte(type.primitive); break;
            case NrbfBinaryType::SystemClass: Text(type.className); break;
            case NrbfBinaryType::Class:
                Text(type.className);
                // Relies on NeedLibraries having run for this type. A Class type must name a
                // library: an empty name never gets an entry, and the lookup would throw
                // std::out_of_range.
                Int(_libraries.at(type.library));
                break;
            default: break;
        }
    }

    void WriteArray(const NrbfObject& array, std::int32_t id) {
        NeedLibraries(array.elementType);
        Byte(NrbfRecordType::BinaryArray);
        Int(id);
        Byte(0);  // single dimension, zero based
        Int(1);   // rank
        Int(static_cast<std::int32_t>(array.elements.size()));
        Byte(array.elementType.binaryType);
        TypeDetails(array.elementType);
        std::size_t i = 0;
        while (i < array.elements.size()) {
            // Measures the run of nulls starting at i. For a, null, null, null, b the value a is
            // written alone, then one record with the count 3 moves i from 1 to 4, where b
            // follows.
            std::size_t nulls = 0;
            while (i + nulls < array.elements.size() && std::holds_alternative<std::monostate>(array.elements[i + nulls])) ++nulls;
            if (nulls == 0) {
                Value(array.elementType, array.elements[i], "an element");
                ++i;
                continue;
            }
            if (nulls == 1) {
                Byte(NrbfRecordType::ObjectNull);
            } else if (nulls < 256) {
                // The count is a single byte here, so 255 is the longest run it holds; from 256 on
                // the four-byte form is needed.
                Byte(NrbfRecordType::ObjectNullMultiple256);
                Byte(static_cast<std::uint8_t>(nulls));
            } else {
                Byte(NrbfRecordType::ObjectNullMultiple);
                Int(static_cast<std::int32_t>(nulls));
            }
            i += nulls;
        }
    }

    template <class T>
    void Primitive(const NrbfValue& value, const std::string& what) {
        // The held type must match exactly. An Int64 value under an Int32 member is refused rather
        // than converted, since four extra bytes would shift everything after it.
        const T* typed = std::get_if<T>(&value);
        if (!typed) throw std::logic_error(what + " is declared as a primitive of another type than its value");
        Raw(*typed);
    }

    // Primitives go out as bare bytes, because the class layout or array header has already
    // declared their type. Everything else starts with a record kind.
    void Value(const NrbfTypeInfo& type, const NrbfValue& value, const std::string& what) {
        if (type.binaryType == NrbfBinaryType::Primitive) {
            switch (type.primitive) {
                case NrbfPrimitiveType::Boolean: {
                    const bool* flag = std::get_if<bool>(&value);
                    if (!flag) throw std::logic_error(what + " is declared as a boolean");
                    // Written as an explicit 0 or 1 in one byte, since C++ does not fix the size
                    // of bool.
                    Raw(static_cast<std::uint8_t>(*flag ? 1 : 0));
                    return;
                }
                case NrbfPrimitiveType::Byte: return Primitive<std::uint8_t>(value, what);
                case NrbfPrimitiveType::SByte: return Primitive<std::int8_t>(value, what);
                case NrbfPrimitiveType::Int16: return Primitive<std::int16_t>(value, what);
                case NrbfPrimitiveType::UInt16: return Primitive<std::uint16_t>(value, what);
                case NrbfPrimitiveType::Int32: return Primitive<std::int32_t>(value, what);
                case NrbfPrimitiveType::UInt32: return Primitive<std::uint32_t>(value, what);
                case NrbfPrimitiveType::Int64: return Primitive<std::int64_t>(value, what);
                case NrbfPrimitiveType::UInt64: return Primitive<std::uint64_t>(value, what);
                case NrbfPrimitiveType::Single: return Primitive<float>(value, what);
                case NrbfPrimitiveType::Double: return Primitive<double>(value, what);
                default: throw std::logic_error(what + " has a primitive type the writer does not write");
            }
        }
        if (std::holds_alternative<std::monostate>(value)) {
            Byte(NrbfRecordType::ObjectNull);
        } else if (const std::string* text = std::get_if<std::string>(&value)) {
            Byte(NrbfRecordType::BinaryObjectString);
            // Texts are not shared: an equal text met again takes a new id and is written in full.
            Int(_nextId++);
            Text(*text);
        } else if (const NrbfObjectPtr* object = std::get_if<NrbfObjectPtr>(&value); object && *object) {
            if ((*object)->valueType) {
                if ((*object)->kind != NrbfObject::Kind::Class) throw std::logic_error(what + ": only classes are written inline");
                // The number is taken before the value's own members are written: with the counter
                // at 7 the value gets -7 and a text inside it 8. The same object met again is
                // written again under another number.
                WriteClass(**object, -(_nextId++));
            } else {
                Byte(NrbfRecordType::MemberReference);
                Int(IdOf(*object));
            }
        } else if (object) {
            // An empty object pointer ends up here. WriteArray counts only monostate into its
            // runs, so such an element gets a null record of its own.
            Byte(NrbfRecordType::ObjectNull);
        } else {
            throw std::logic_error(what + " holds a primitive but is declared as an object");
        }
    }

    std::string _out;
    std::int32_t _nextId = 1;
    std::map<const NrbfObject*, std::int32_t> _ids;
    std::deque<const NrbfObject*> _queue;
    std::map<std::string, std::int32_t> _libraries;
    struct ClassLayoutKey {
        std::string className;
        std::string library;
        std::vector<std::pair<std::string, NrbfTypeInfo>> members;
        bool operator==(const ClassLayoutKey&) const = default;
    };
    // Leaves out primitive kinds and the class names of members, so layouts that differ only there
    // collide and are told apart by the key's equality. Equal keys still hash alike, as the map
    // requires.
    struct ClassLayoutHash {
        std::size_t operator()(const ClassLayoutKey& key) const {
            std::size_t hash = std::hash<std::string>{}(key.className) ^ (std::hash<std::string>{}(key.library) << 1);
            for (const auto& [name, type] : key.members)
                hash = hash * 31 + std::hash<std::string>{}(name) + static_cast<std::size_t>(type.binaryType);
            return hash;
        }
    };
    std::unordered_map<ClassLayoutKey, std::int32_t, ClassLayoutHash> _metadata;
};
}  // namespace

std::string NrbfWriter::Write(const NrbfObjectPtr& root) { return NrbfMessageWriter().Run(root); }
