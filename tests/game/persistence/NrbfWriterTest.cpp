#include "game/persistence/NrbfWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/persistence/NrbfList.h"
#include "game/persistence/NrbfReader.h"

namespace {

std::string Int(std::int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
std::string Ref(std::int32_t id) { return "\x09" + Int(id); }

// A list of `count` distinct objects of an empty class "E" of library "L".
NrbfObjectPtr ListOfEmpties(int count) {
    std::vector<NrbfObjectPtr> elements;
    for (int i = 0; i < count; ++i) elements.push_back(NrbfObject::MakeClass("E", "L"));
    return NrbfList::Make("E", "L", std::move(elements));
}

// The list's array grows as the runtime grows it when adding one element at a time, and the
// empty slots after the last element are written as the formatter writes null runs. The list is
// the root (id 1), the library id 2, the array id 3 and the elements 4, 5, ...
TEST(NrbfWriterTest, ListsGrowByDoublingAndEndInTheFormattersNullRuns) {
    struct Case {
        int size;
        int capacity;
        std::string tail;  // what follows the last element's reference
    };
    const Case cases[] = {
        {1, 4, std::string("\x0d\x03", 2)},   {3, 4, "\x0a"},
        {4, 4, ""},                           {5, 8, std::string("\x0d\x03", 2)},
        {16, 16, ""},                         {17, 32, std::string("\x0d\x0f", 2)},
        {300, 512, std::string("\x0d\xd4", 2)}, {600, 1024, "\x0e" + Int(424)},
    };
    for (const Case& c : cases) {
        const std::string bytes = NrbfWriter::Write(ListOfEmpties(c.size));
        const std::string arrayHead = "\x07" + Int(3) + std::string(1, '\0') + Int(1) + Int(c.capacity);
        EXPECT_NE(bytes.find(arrayHead), std::string::npos) << c.size;
        const std::string last = Ref(3 + c.size);
        const std::size_t at = bytes.find(last);
        ASSERT_NE(at, std::string::npos) << c.size;
        // The first element record (a full class record "E") follows the run.
        EXPECT_EQ(bytes.substr(at + last.size(), c.tail.size() + 1), c.tail + "\x05") << c.size;

        const NrbfObjectPtr list = NrbfReader::Read(bytes);
        EXPECT_EQ(list->Int32("_size"), c.size);
        EXPECT_EQ(list->Int32("_version"), c.size);
        EXPECT_EQ(list->Object("_items")->elements.size(), static_cast<std::size_t>(c.capacity));
    }
    // A list that never had an element holds an empty array.
    const std::string empty = NrbfWriter::Write(ListOfEmpties(0));
    EXPECT_NE(empty.find("\x07" + Int(3) + std::string(1, '\0') + Int(1) + Int(0) + "\x04\x01" "E" + Int(2) + "\x0b"), std::string::npos);
}

// The whole layout on a small graph: header, the library before the first record that needs it,
// a full class record, then ClassWithId for the second object of that class; texts inline with
// their own ids; the inline value taking the negated next id; objects behind references in
// breadth-first order; the end record.
TEST(NrbfWriterTest, WritesTheFormattersRecordsAndIdsForAGraph) {
    NrbfObjectPtr shared = NrbfObject::MakeClass("B", "L");
    shared->Add("n", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), std::int32_t{7});
    NrbfObjectPtr inlineValue = NrbfObject::MakeClass("V", "L", true);
    inlineValue->Add("value__", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), std::int32_t{3});
    NrbfObjectPtr other = NrbfObject::MakeClass("B", "L");
    other->Add("n", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), std::int32_t{8});
    NrbfObjectPtr root = NrbfObject::MakeClass("A", "L");
    root->Add("first", NrbfTypeInfo::Class("B", "L"), shared)
        .Add("again", NrbfTypeInfo::Class("B", "L"), shared)
        .Add("text", NrbfTypeInfo::String(), std::string("hi"))
        .Add("value", NrbfTypeInfo::Class("V", "L"), inlineValue)
        .Add("second", NrbfTypeInfo::Class("B", "L"), other)
        .Add("none", NrbfTypeInfo::Class("B", "L"), NrbfValue{});

    const std::string classB = "\x05" + Int(3) + "\x01" "B" + Int(1) + "\x01n" + std::string("\x00\x08", 2) + Int(2) + Int(7);
    const std::string expected =
        std::string("\x00", 1) + Int(1) + Int(-1) + Int(1) + Int(0) +  // header, root 1
        "\x0c" + Int(2) + "\x01L" +                                      // library 2
        "\x05" + Int(1) + "\x01" "A" + Int(6) + "\x05" "first" "\x05" "again" "\x04text" "\x05value" "\x06second" "\x04none" +
        std::string("\x04\x04\x01\x04\x04\x04", 6) + "\x01" "B" + Int(2) + "\x01" "B" + Int(2) + "\x01V" + Int(2) + "\x01" "B" + Int(2) +
        "\x01" "B" + Int(2) + Int(2) +                                    // member types, then the library
        Ref(3) + Ref(3) +                                                // the same object twice: one id
        "\x06" + Int(4) + "\x02hi" +                                     // a text takes the next id
        "\x05" + Int(-5) + "\x01V" + Int(1) + "\x07value__" + std::string("\x00\x08", 2) + Int(2) + Int(3) +  // inline: -5
        Ref(6) + "\x0a" +                                                // the second B is met after the value
        classB +                                                         // queued objects, in order met
        "\x01" + Int(6) + Int(3) + Int(8) +                              // the class again: its first object's id
        "\x0b";
    EXPECT_EQ(NrbfWriter::Write(root), expected);
}

TEST(NrbfWriterTest, GraphsTheFormatCannotHoldAreProgrammingFailures) {
    NrbfObjectPtr wrongPrimitive = NrbfObject::MakeClass("A", "L");
    wrongPrimitive->Add("n", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), std::string("text"));
    EXPECT_THROW(NrbfWriter::Write(wrongPrimitive), std::logic_error);
    NrbfObjectPtr primitiveAsObject = NrbfObject::MakeClass("A", "L");
    primitiveAsObject->Add("o", NrbfTypeInfo::Class("B", "L"), std::int32_t{1});
    EXPECT_THROW(NrbfWriter::Write(primitiveAsObject), std::logic_error);
    EXPECT_THROW(NrbfWriter::Write(nullptr), std::logic_error);
}

}  // namespace
