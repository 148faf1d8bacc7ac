/*
 * Parses one message in a single forward pass and returns its root object. Nested values are read
 * by recursion: ValueRecord calls ObjectRecord, which calls ReadClass or ReadArray, which ask
 * ValueRecord for their contents. Objects and texts are registered by id as they are met, while
 * references are only noted, since their target may come later; they are filled in after the end
 * record. The finished graph is then searched for cycles, because shared pointers in a ring would
 * not be freed. Content that breaks a rule or a limit throws NrbfFormatError.
 */
#include "game/persistence/NrbfReader.h"

#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

static_assert(std::endian::native == std::endian::little, "the format is little-endian; the reader copies bytes as they are");

namespace {
// Inline values inside inline values; real files nest two deep.
constexpr int MaxDepth = 32;

std::string Num(long long value) { return std::to_string(value); }
std::string Size(std::size_t value) { return std::to_string(value); }

// The members of a class as its full record declared them, shared by later ClassWithId records
// that name it. memberNames and memberTypes run in parallel and have the same length.
struct NrbfClassLayout {
    std::string name;
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<NrbfTypeInfo> memberTypes;
};

// Good for one Run: the position, the id tables and the totals are not reset. It keeps only a view
// of the bytes, which must outlive it.
class NrbfMessageReader {
public:
    explicit NrbfMessageReader(std::string_view bytes) : _data(bytes) {}
    ~NrbfMessageReader() {
        // A rejected message may have left objects that refer to each other; let them go.
        if (_failed)
            for (auto& [id, object] : _objects) {
                // The map still owns the objects during this loop, so clearing one cannot destroy
                // another that is yet to be visited.
                object->members.clear();
                object->elements.clear();
            }
    }

    NrbfObjectPtr Run() {
        // Set before the first check and cleared only after the cycle search, so an exception from
        // any step in between makes the destructor break up the graph.
        _failed = true;
        if (_data.size() > NrbfReader::MaxMessageBytes)
            throw NrbfFormatError("the message is " + Size(_data.size()) + " bytes, more than a save can be (" +
                                  Size(NrbfReader::MaxMessageBytes) + ")");
        if (Byte() != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader))
            throw NrbfFormatError("not a binary object message: no header record");
        const std::int32_t rootId = Int();
        Int();  // header id
        const std::int32_t major = Int();
        const std::int32_t minor = Int();
        if (major != 1 || minor != 0) throw NrbfFormatError("unsupported format version " + Num(major) + "." + Num(minor));
        for (bool end = false; !end;) end = TopLevelRecord();
        // The cycle search follows filled slots, so references must be resolved first; a ring made
        // of references would otherwise go unnoticed.
        ResolveReferences();
        CheckNoCycles();
        // Only objects are looked up here: a root id that belongs to a text counts as missing.
        auto root = _objects.find(rootId);
        if (root == _objects.end()) throw NrbfFormatError("the root object " + Num(rootId) + " is missing");
        _failed = false;
        return root->second;
    }

private:
    // What a record in a value position gave: a value, a reference to resolve, or a run of nulls.
    struct Slot {
        // A slot left at its defaults means a single null.
        NrbfValue value;
        bool isReference = false;
        std::int32_t reference = 0;
        std::size_t nulls = 0;
    };
    // Names a slot by owner and index, not by address, because an array's elements move in memory
    // as it grows. The raw owner pointer stays valid since _objects holds the object.
    struct Fixup {
        NrbfObject* owner;
        bool element;
        std::size_t index;
        std::int32_t id;
    };

    // Cannot wrap below zero: _pos advances only after Need has confirmed that the bytes are
    // there.
    std::size_t Remaining() const { return _data.size() - _pos; }
    void Need(std::size_t count) {
        if (Remaining() < count) throw NrbfFormatError("the message ends early, at byte " + Num(static_cast<long long>(_pos)));
    }
    // Copies with memcpy because a value may start at any byte, not just at an address aligned for
    // T.
    template <class T>
    T Raw() {
        Need(sizeof(T));
        T value;
        std::memcpy(&value, _data.data() + _pos, sizeof(T));
        _pos += sizeof(T);
        return value;
    }
    std::uint8_t Byte() { return Raw<std::uint8_t>(); }
    std::int32_t Int() { return Raw<std::int32_t>(); }
    // Reads a count and refuses one that the remaining bytes cannot hold, before a loop relies on
    // it. With 100 bytes left and 2 bytes each, 50 passes and 51 throws. A minBytesEach of 0 turns
    // that test off.
    std::size_t Count(const char* what, std::size_t minBytesEach) {
        const std::int32_t count = Int();
        if (count < 0) throw NrbfFormatError(std::string("negative ") + what + " " + Num(count));
        if (minBytesEach > 0 && static_cast<std::size_t>(count) > Remaining() / minBytesEach)
            throw NrbfFormatError(std::string(what) + " " + Num(count) + " is more than the message can hold");
        return static_cast<std::size_t>(count);
    }
    // The length comes in groups of seven bits, lowest first, and a set top bit announces another
    // group. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    std::string Text() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // The fifth byte has shift 28. A sixth would need 35, more than the 32-bit length can
            // be shifted by.
            if (shift > 28) throw NrbfFormatError("a text length is longer than five bytes");
            const std::uint8_t group = Byte();
            length |= static_cast<std::uint32_t>(group & 0x7f) << shift;
            if (!(group & 0x80)) break;
        }
        if (length > NrbfReader::MaxTextBytes)
            throw NrbfFormatError("a text of " + Size(length) + " bytes is longer than a save holds (" + Size(NrbfReader::MaxTextBytes) + ")");
        Need(length);
        std::string text(_data.substr(_pos, length));
        _pos += length;
        return text;
    }

    // Objects and texts share one limit. The test comes before the insertion, so the two maps
    // together stay within MaxRecords.
    void CountRecord() {
        if (_objects.size() + _strings.size() >= NrbfReader::MaxRecords)
            throw NrbfFormatError("more than " + Size(NrbfReader::MaxRecords) + " records, more than a save holds");
    }
    // Objects and texts draw on the same ids, so both maps are checked. ResolveReferences relies
    // on an id being in only one of them.
    void Register(std::int32_t id, const NrbfObjectPtr& object) {
        CountRecord();
        if (_strings.contains(id) || !_objects.emplace(id, object).second)
            throw NrbfFormatError("object id " + Num(id) + " appears twice");
    }
    void RegisterString(std::int32_t id, const std::string& text) {
        CountRecord();
        if (_objects.contains(id) || !_strings.emplace(id, text).second)
            throw NrbfFormatError("object id " + Num(id) + " appears twice");
    }
    // A library must be declared earlier in the message than the class that names it.
    const std::string& Library(std::int32_t id) const {
        auto it = _libraries.find(id);
        if (it == _libraries.end()) throw NrbfFormatError("unknown library id " + Num(id));
        return it->second;
    }
    void ReadLibrary() {
        const std::int32_t id = Int();
        std::string name = Text();
        if (!_libraries.emplace(id, std::move(name)).second) throw NrbfFormatError("library id " + Num(id) + " appears twice");
    }

    // True at the end record.
    bool TopLevelRecord() {
        const std::uint8_t type = Byte();
        switch (static_cast<NrbfRecordType>(type)) {
            case NrbfRecordType::MessageEnd: return true;
            case NrbfRecordType::BinaryLibrary: ReadLibrary(); return false;
            case NrbfRecordType::BinaryObjectString: {
                // Read in a statement of its own because C++ does not fix the order in which call
                // arguments are evaluated, and the id precedes the text.
                const std::int32_t id = Int();
                RegisterString(id, Text());
                return false;
            }
            default: break;
        }
        // The returned pointer is only tested and then dropped; _objects keeps the object for the
        // references and for the root lookup.
        if (!ObjectRecord(type, false, 0)) throw NrbfFormatError("unexpected record type " + Num(type) + " between objects");
        return false;
    }

    // A class or array record of this type; null when the type is not one.
    NrbfObjectPtr ObjectRecord(std::uint8_t type, bool inlineValue, int depth) {
        // Limits the recursion and with it the use of the call stack. Objects between others start
        // at 0 and a value inside one adds 1, so depth 32 is read and 33 throws.
        if (depth > MaxDepth) throw NrbfFormatError("values nested too deeply");
        switch (static_cast<NrbfRecordType>(type)) {
            case NrbfRecordType::ClassWithId: {
                const std::int32_t id = Int();
                const std::int32_t metadataId = Int();
                // The metadata id is the id of an earlier object whose record spelled the class
                // out.
                auto layout = _layouts.find(metadataId);
                if (layout == _layouts.end()) throw NrbfFormatError("unknown class metadata id " + Num(metadataId));
                return ReadClass(id, layout->second, inlineValue, depth);
            }
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes: {
                const bool system = type == static_cast<std::uint8_t>(NrbfRecordType::SystemClassWithMembersAndTypes);
                auto layout = std::make_shared<NrbfClassLayout>();
                const std::int32_t id = Int();
                layout->name = Text();
                // A member takes at least two bytes here: one for the length of its name and one
                // for its kind.
                const std::size_t count = Count("member count", 2);
                for (std::size_t i = 0; i < count; ++i) layout->memberNames.push_back(Text());
                // The kinds of all members stand in one row, followed by the details of those that
                // need them, so the row must be read to its end before the first TypeDetails call.
                std::vector<NrbfBinaryType> kinds;
                for (std::size_t i = 0; i < count; ++i) kinds.push_back(BinaryType());
                for (NrbfBinaryType kind : kinds) layout->memberTypes.push_back(TypeDetails(kind));
                // A system class has no library id in its record. Reading one would shift
                // everything after it, so the library stays empty.
                if (!system) layout->library = Library(Int());
                // Stored before the members are read, since a member may hold an object of the
                // same class that refers to this layout.
                if (!_layouts.emplace(id, layout).second) throw NrbfFormatError("object id " + Num(id) + " appears twice");
                return ReadClass(id, layout, inlineValue, depth);
            }
            case NrbfRecordType::BinaryArray: {
                const std::int32_t id = Int();
                const std::uint8_t shape = Byte();
                if (shape != 0) throw NrbfFormatError("array shape " + Num(shape) + " is not a single dimension");
                const std::int32_t rank = Int();
                if (rank != 1) throw NrbfFormatError("array of rank " + Num(rank));
                // The length must be taken before the call below: the element type follows it in
                // the message, and argument order is not fixed.
                const std::size_t length = ElementCount();
                return ReadArray(id, TypeDetails(BinaryType()), length, depth);
            }
            case NrbfRecordType::ArraySinglePrimitive: {
                const std::int32_t id = Int();
                const std::size_t length = ElementCount();
                const NrbfPrimitiveType primitive = PrimitiveType();
                return ReadArray(id, NrbfTypeInfo::Primitive(primitive), length, depth);
            }
            case NrbfRecordType::ArraySingleObject: {
                const std::int32_t id = Int();
                return ReadArray(id, NrbfTypeInfo{}, ElementCount(), depth);
            }
            case NrbfRecordType::ArraySingleString: {
                const std::int32_t id = Int();
                return ReadArray(id, NrbfTypeInfo::String(), ElementCount(), depth);
            }
            default: return nullptr;
        }
    }

    // Charges an array to a total for the whole message. The bytes left are no bound here, because
    // one short null run can stand for many elements. _elements stays at or below MaxElements, so
    // the subtraction cannot wrap: with a limit of 10 and 7 used, 3 passes and 4 throws.
    std::size_t ElementCount() {
        const std::size_t length = Count("array length", 0);
        if (length > NrbfReader::MaxElements - _elements)
            throw NrbfFormatError("an array of " + Size(length) + " elements is larger than a save can be (" +
                                  Size(NrbfReader::MaxElements) + " in all)");
        _elements += length;
        return length;
    }

    NrbfBinaryType BinaryType() {
        const std::uint8_t kind = Byte();
        if (kind > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) throw NrbfFormatError("unknown member type " + Num(kind));
        return static_cast<NrbfBinaryType>(kind);
    }
    NrbfPrimitiveType PrimitiveType() {
        const std::uint8_t kind = Byte();
        // Passing this test does not make a kind readable: Primitive has no case for some of them,
        // such as String, and throws when a value is due.
        if (kind == 0 || kind == 4 || kind > static_cast<std::uint8_t>(NrbfPrimitiveType::String))
            throw NrbfFormatError("unknown primitive type " + Num(kind));
        return static_cast<NrbfPrimitiveType>(kind);
    }
    // Reads the extra bytes that a kind carries in the message. The kinds under default carry
    // none, and consuming a byte for them would misplace the rest.
    NrbfTypeInfo TypeDetails(NrbfBinaryType kind) {
        NrbfTypeInfo type;
        type.binaryType = kind;
        switch (kind) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: type.primitive = PrimitiveType(); break;
            case NrbfBinaryType::SystemClass: type.className = Text(); break;
            case NrbfBinaryType::Class:
                type.className = Text();
                type.library = Library(Int());
                break;
            default: break;
        }
        return type;
    }

    NrbfObjectPtr ReadClass(std::int32_t id, const std::shared_ptr<const NrbfClassLayout>& layout, bool inlineValue, int depth) {
        NrbfObjectPtr object = NrbfObject::MakeClass(layout->name, layout->library, inlineValue);
        // Registered before its contents, so the map keeps the object alive for the fixups that
        // point to it and the destructor finds it if a member is rejected.
        Register(id, object);
        // A ClassWithId record takes nine bytes yet makes room for every member of its layout at
        // once, so the total is checked before the resize.
        if (layout->memberNames.size() > NrbfReader::MaxMembers - _members)
            throw NrbfFormatError("more than " + Size(NrbfReader::MaxMembers) + " members in all, more than a save holds");
        _members += layout->memberNames.size();
        object->members.resize(layout->memberNames.size());
        for (std::size_t i = 0; i < layout->memberNames.size(); ++i) {
            NrbfMember& member = object->members[i];
            member.name = layout->memberNames[i];
            member.type = layout->memberTypes[i];
            // Primitive members stand as bare bytes without a record type in front; the other
            // kinds arrive as records.
            if (member.type.binaryType == NrbfBinaryType::Primitive) {
                member.value = Primitive(member.type.primitive);
                continue;
            }
            Slot slot = ValueRecord(false, depth);
            // The member stays null until ResolveReferences fills it.
            if (slot.isReference)
                _fixups.push_back({object.get(), false, i, slot.reference});
            else
                member.value = std::move(slot.value);
        }
        return object;
    }

    NrbfObjectPtr ReadArray(std::int32_t id, NrbfTypeInfo elementType, std::size_t length, int depth) {
        NrbfObjectPtr array = NrbfObject::MakeArray(std::move(elementType), {});
        Register(id, array);
        const bool primitive = array->elementType.binaryType == NrbfBinaryType::Primitive;
        // The array grows as its elements arrive instead of being sized from the declared length,
        // so a message that ends early has not claimed the full memory.
        while (array->elements.size() < length) {
            if (primitive) {
                array->elements.push_back(Primitive(array->elementType.primitive));
                continue;
            }
            Slot slot = ValueRecord(true, depth);
            if (slot.nulls > 0) {
                // In an array of 4 with one element read, a run of 3 fills it exactly and a run of
                // 4 throws.
                if (slot.nulls > length - array->elements.size()) throw NrbfFormatError("a run of nulls goes past the end of its array");
                array->elements.resize(array->elements.size() + slot.nulls);
            } else if (slot.isReference) {
                // The index is taken before the placeholder is appended, so it names the
                // placeholder.
                _fixups.push_back({array.get(), true, array->elements.size(), slot.reference});
                array->elements.emplace_back();
            } else {
                array->elements.push_back(std::move(slot.value));
            }
        }
        return array;
    }

    // Reads one value for a member or an element. It loops because library records may stand in
    // front of the value; those are stored and give no value themselves.
    Slot ValueRecord(bool inArray, int depth) {
        for (;;) {
            const std::uint8_t type = Byte();
            Slot slot;
            switch (static_cast<NrbfRecordType>(type)) {
                case NrbfRecordType::BinaryLibrary: ReadLibrary(); continue;
                case NrbfRecordType::ObjectNull: return slot;
                case NrbfRecordType::MemberReference:
                    slot.isReference = true;
                    slot.reference = Int();
                    return slot;
                case NrbfRecordType::BinaryObjectString: {
                    const std::int32_t id = Int();
                    std::string text = Text();
                    // The text is kept under its id as well as in the slot, so that later
                    // references can repeat it.
                    RegisterString(id, text);
                    slot.value = std::move(text);
                    return slot;
                }
                case NrbfRecordType::MemberPrimitiveTyped: slot.value = Primitive(PrimitiveType()); return slot;
                case NrbfRecordType::ObjectNullMultiple256:
                case NrbfRecordType::ObjectNullMultiple: {
                    if (!inArray) throw NrbfFormatError("a run of nulls outside an array");
                    // The short form holds its count in one byte, the long form in four.
                    slot.nulls = type == static_cast<std::uint8_t>(NrbfRecordType::ObjectNullMultiple256) ? Byte() : Count("null run", 0);
                    // ReadArray takes a count of 0 to mean "not a run" and would store a single
                    // null for it.
                    if (slot.nulls == 0) throw NrbfFormatError("an empty run of nulls");
                    return slot;
                }
                default: break;
            }
            // An object met here is marked as a value type but is registered like the others, so a
            // reference elsewhere can still find it.
            if (NrbfObjectPtr object = ObjectRecord(type, true, depth + 1)) {
                slot.value = std::move(object);
                return slot;
            }
            throw NrbfFormatError("unexpected record type " + Num(type) + " for a value");
        }
    }

    // The variant takes the exact type of the case, which the typed getters of NrbfObject insist
    // on. Any non-zero byte is true.
    NrbfValue Primitive(NrbfPrimitiveType type) {
        switch (type) {
            case NrbfPrimitiveType::Boolean: return Byte() != 0;
            case NrbfPrimitiveType::Byte: return Raw<std::uint8_t>();
            case NrbfPrimitiveType::SByte: return Raw<std::int8_t>();
            case NrbfPrimitiveType::Int16: return Raw<std::int16_t>();
            case NrbfPrimitiveType::UInt16: return Raw<std::uint16_t>();
            case NrbfPrimitiveType::Int32: return Raw<std::int32_t>();
            case NrbfPrimitiveType::UInt32: return Raw<std::uint32_t>();
            case NrbfPrimitiveType::Int64: return Raw<std::int64_t>();
            case NrbfPrimitiveType::UInt64: return Raw<std::uint64_t>();
            case NrbfPrimitiveType::Single: return Raw<float>();
            case NrbfPrimitiveType::Double: return Raw<double>();
            default: throw NrbfFormatError("primitive type " + Num(static_cast<int>(type)) + " does not occur in saves");
        }
    }

    // Runs after the whole pass, when the vectors have their final size and the stored indexes
    // fit. Texts are copied into the slot, while objects are shared, so two references to one id
    // give two owners of the same object.
    void ResolveReferences() {
        for (const Fixup& fixup : _fixups) {
            NrbfValue& slot = fixup.element ? fixup.owner->elements[fixup.index] : fixup.owner->members[fixup.index].value;
            if (auto text = _strings.find(fixup.id); text != _strings.end())
                slot = text->second;
            else if (auto object = _objects.find(fixup.id); object != _objects.end())
                slot = object->second;
            else
                throw NrbfFormatError("reference to the missing object " + Num(fixup.id));
        }
    }

    // Depth-first over every object with an explicit stack: grey objects are on the current path.
    void CheckNoCycles() const {
        // White must stay the first enumerator: operator[] of the map creates a missing mark with
        // the value zero.
        enum class Mark { White, Grey, Black };
        std::map<const NrbfObject*, Mark> marks;
        struct Frame {
            const NrbfObject* object;
            std::size_t next;
        };
        // Numbers the members first and the elements after them: with two members, index 3 is
        // element 1.
        auto child = [](const NrbfObject& object, std::size_t i) -> const NrbfObject* {
            const NrbfValue& value = i < object.members.size() ? object.members[i].value : object.elements[i - object.members.size()];
            const NrbfObjectPtr* ptr = std::get_if<NrbfObjectPtr>(&value);
            return ptr ? ptr->get() : nullptr;
        };
        // Starts from every object, not just the root, because a ring the root does not reach
        // would stay in memory too.
        for (const auto& [id, start] : _objects) {
            if (marks[start.get()] != Mark::White) continue;
            std::vector<Frame> stack{{start.get(), 0}};
            marks[start.get()] = Mark::Grey;
            while (!stack.empty()) {
                Frame& top = stack.back();
                if (top.next == top.object->members.size() + top.object->elements.size()) {
                    marks[top.object] = Mark::Black;
                    stack.pop_back();
                    continue;
                }
                // The index advances before the descent, so the search goes on with the following
                // child when it returns to this frame.
                const NrbfObject* next = child(*top.object, top.next++);
                if (!next) continue;
                // For A, B, A the second A is still grey and throws. A black object is one reached
                // again by another path, which is allowed and not searched twice.
                Mark& mark = marks[next];
                if (mark == Mark::Grey) throw NrbfFormatError("the object graph refers back to itself");
                if (mark == Mark::White) {
                    mark = Mark::Grey;
                    // This may move the frames in memory, so `top` must not be used after it.
                    stack.push_back({next, 0});
                }
            }
        }
    }

    std::string_view _data;
    std::size_t _pos = 0;
    bool _failed = false;
    // Running totals for the whole message, not for one array or class.
    std::size_t _elements = 0;
    std::size_t _members = 0;
    std::map<std::int32_t, std::string> _libraries;
    std::map<std::int32_t, std::shared_ptr<const NrbfClassLayout>> _layouts;
    // Owns the objects while the message is read. When the reader goes, those the root does not
    // reach are released.
    std::map<std::int32_t, NrbfObjectPtr> _objects;
    std::map<std::int32_t, std::string> _strings;
    std::vector<Fixup> _fixups;
};
}  // namespace

// The graph holds copies of the names and values, so `bytes` need only last for this call.
NrbfObjectPtr NrbfReader::Read(std::string_view bytes) { return NrbfMessageReader(bytes).Run(); }
