/*
 * Checks how a binary object-graph message is read: values survive a round trip through the
 * writer, varied layouts of a stored formatter file give the same records, and broken or oversized
 * messages end in NrbfFormatError. Hand-made messages are joined record by record from small byte
 * helpers, so each case decides exactly which bytes the reader meets. The refusal tables go
 * through one shared check that also looks at the error text, since a broken message could
 * otherwise be refused for an unrelated reason.
 */
#include "game/persistence/NrbfReader.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "game/persistence/NrbfList.h"
#include "game/persistence/NrbfWriter.h"
#include "tests/game/persistence/SaveFixtures.h"

namespace {

// Copies the four bytes as they lie in memory, which matches the format's little-endian order on a
// little-endian machine.
std::string Int(std::int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
// The format stores a text's length in groups of seven bits. This writes a single length byte, so
// it fits texts of up to 127 bytes.
std::string Text(const std::string& text) { return std::string(1, static_cast<char>(text.size())) + text; }
// Seventeen bytes: record type 0, the root's id, a header id of -1 and version 1.0. The type byte
// is built by count because a literal holding just a zero byte would convert to an empty string.
std::string Header(std::int32_t root) { return std::string(1, '\0') + Int(root) + Int(-1) + Int(1) + Int(0); }
const std::string End = "\x0b";

// A message the reader must refuse, with a piece of the message it must give.
struct RefusedCase {
    const char* name;
    std::string bytes;
    const char* message;
};

// A failure is recorded without leaving the loop, so one run reports every case that was read or
// gave the wrong message. Exceptions unrelated to NrbfFormatError aren't caught here and fail the
// test.
void ExpectEachRefused(std::span<const RefusedCase> cases) {
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            NrbfReader::Read(c.bytes);
            ADD_FAILURE() << "read without an error";
        } catch (const NrbfFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Values sit near the edges of their types, such as -2147483648 for Int32 and 200 for Byte, where
// a wrong width or sign would show. The 200 x's push the text past 127 bytes, so its length needs
// a second prefix byte.
TEST(NrbfReaderTest, ReadsBackEveryKindOfValueTheWriterWrites) {
    NrbfObjectPtr shared = NrbfObject::MakeClass("B", "L");
    shared->Add("n", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), std::int32_t{-7});
    NrbfObjectPtr value = NrbfObject::MakeClass("V", "L", true);
    value->Add("value__", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), std::int32_t{4});
    NrbfObjectPtr root = NrbfObject::MakeClass("A", "L");
    root->Add("flag", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Boolean), true)
        .Add("u8", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Byte), std::uint8_t{200})
        .Add("i8", NrbfTypeInfo::Primitive(NrbfPrimitiveType::SByte), std::int8_t{-100})
        .Add("i16", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int16), std::int16_t{-30000})
        .Add("u16", NrbfTypeInfo::Primitive(NrbfPrimitiveType::UInt16), std::uint16_t{60000})
        .Add("i32", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), std::int32_t{-2147483647 - 1})
        .Add("u32", NrbfTypeInfo::Primitive(NrbfPrimitiveType::UInt32), std::uint32_t{4000000000u})
        .Add("i64", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int64), std::int64_t{-9000000000000})
        .Add("u64", NrbfTypeInfo::Primitive(NrbfPrimitiveType::UInt64), std::uint64_t{18000000000000000000u})
        .Add("f", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Single), 1.5f)
        .Add("d", NrbfTypeInfo::Primitive(NrbfPrimitiveType::Double), -0.25)
        .Add("text", NrbfTypeInfo::String(), std::string("Grüße, \"quoted\" and a long text ") + std::string(200, 'x'))
        .Add("nullText", NrbfTypeInfo::String(), NrbfValue{})
        .Add("one", NrbfTypeInfo::Class("B", "L"), shared)
        .Add("same", NrbfTypeInfo::Class("B", "L"), shared)
        .Add("value", NrbfTypeInfo::Class("V", "L"), value)
        .Add("list", NrbfList::Type("B", "L"), NrbfList::Make("B", "L", {shared, nullptr}));

    const NrbfObjectPtr read = NrbfReader::Read(NrbfWriter::Write(root));
    ASSERT_EQ(read->members.size(), root->members.size());
    for (std::size_t i = 0; i < root->members.size(); ++i) {
        const NrbfMember& expected = root->members[i];
        const NrbfMember& actual = read->members[i];
        EXPECT_EQ(actual.name, expected.name);
        EXPECT_EQ(actual.type, expected.type) << expected.name;
        // Reading builds new objects, so their pointers can't equal those of the source graph;
        // object members are checked by content after the loop.
        if (!std::holds_alternative<NrbfObjectPtr>(expected.value)) {
            EXPECT_EQ(actual.value, expected.value) << expected.name;
        }
    }
    EXPECT_EQ(read->String("nullText"), "");
    EXPECT_EQ(read->Object("one"), read->Object("same"));  // one object, referenced twice
    EXPECT_EQ(read->Object("one")->Int32("n"), -7);
    EXPECT_EQ(read->Object("value")->Int32("value__"), 4);
    const std::vector<NrbfObjectPtr> list = NrbfList::Elements(*read->Object("list"), "B");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], read->Object("one"));
    EXPECT_EQ(list[1], nullptr);
}

// What the formatter wrote for the reference inventory, and what its older versions wrote for
// the same records: all read as the same three items and two cards.
TEST(NrbfReaderTest, ReadsTheFormattersFileAndTheVariantsOfItsOlderVersions) {
    const std::string real = FormatterFile("formatter-inventory.dat");
    const std::string library = "HeroBase, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::string cardsArray = "\x07" + Int(6) + std::string(1, '\0') + Int(1) + Int(4);
    const std::string itemsArray = "\x07" + Int(5) + std::string(1, '\0') + Int(1) + Int(4);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each variant changes bytes but must leave the records alone. The run 0d 02 means two nulls,
    // the same as two 0a records. Inline id -15 changes both where its class is described and
    // where record -16 names it, or the second would point at nothing. In the shorter arrays
    // length and trailing nulls change together: items go from 4 slots to 3 with one 0a removed,
    // cards from 4 to 2 with the run of two removed.
    const Case cases[] = {
        {"as written", real},
        {"short library name", ReplaceOnce(real, "\x0c" + Int(2) + Text(library), "\x0c" + Int(2) + Text("HeroBase"))},
        {"two nulls as two records", ReplaceOnce(real, std::string("\x0d\x02\x05", 3), std::string("\x0a\x0a\x05", 3))},
        {"positive ids for inline values",
         ReplaceOnce(ReplaceOnce(real, "\x05" + Int(-15), "\x05" + Int(15)), "\x01" + Int(-16) + Int(-15), "\x01" + Int(16) + Int(15))},
        {"arrays as long as their lists",
         ReplaceOnce(ReplaceOnce(ReplaceOnce(ReplaceOnce(real, itemsArray, "\x07" + Int(5) + std::string(1, '\0') + Int(1) + Int(3)),
                                             "\x09" + Int(9) + "\x0a", "\x09" + Int(9)),
                                 cardsArray, "\x07" + Int(6) + std::string(1, '\0') + Int(1) + Int(2)),
                     "\x09" + Int(11) + std::string("\x0d\x02", 2), "\x09" + Int(11))},
        {"old bytes after the end record", real + std::string("\x05\x01\x02garbage of a longer save", 27)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NrbfObjectPtr root = NrbfReader::Read(c.bytes);
        EXPECT_EQ(root->className, "LoadSave+SavePlayer");
        const auto items = NrbfList::Elements(*root->Object("inventory"), "LoadSave+SaveItem");
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0]->String("saveId"), "WoodData");
        EXPECT_EQ(items[0]->Int32("stack"), 8);
        EXPECT_EQ(items[1]->String("saveId"), "SlimeBowData");
        EXPECT_TRUE(items[1]->Boolean("equipped"));
        EXPECT_EQ(items[2]->Int32("order"), 2);
        const auto cards = NrbfList::Elements(*root->Object("cards"), "LoadSave+SaveCard");
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards[1]->Object("id")->Int32("value__"), 1);
    }
}

// Ids are looked up, not counted: a message whose ids have gaps, run backwards and are
// referenced before the object appears, with its library declared inside a value.
TEST(NrbfReaderTest, IdsNeedNotBeContiguousNorInOrder) {
    const std::string list = "System.Collections.Generic.List`1[[LoadSave+SaveSkin, HeroBase]]";
    const std::string bytes = Header(100) + "\x0c" + Int(7) + Text("HeroBase") +
                              "\x04" + Int(100) + Text(list) + Int(3) + Text("_items") + Text("_size") + Text("_version") +
                              std::string("\x04\x00\x00", 3) + Text("LoadSave+SaveSkin[]") + Int(7) + "\x08\x08" +
                              "\x09" + Int(55) + Int(2) + Int(9) +
                              "\x07" + Int(55) + std::string(1, '\0') + Int(1) + Int(2) + "\x04" + Text("LoadSave+SaveSkin") + Int(7) +
                              "\x09" + Int(3) + "\x09" + Int(-40) +
                              "\x05" + Int(3) + Text("LoadSave+SaveSkin") + Int(3) + Text("name") + Text("count") + Text("isEquip") +
                              std::string("\x01\x00\x00\x08\x01", 5) + Int(7) + "\x06" + Int(900) + Text("Hero") + Int(1) + "\x01" +
                              "\x01" + Int(-40) + Int(3) + "\x09" + Int(900) + Int(0) + std::string(1, '\0') + End;
    const NrbfObjectPtr root = NrbfReader::Read(bytes);
    const auto skins = NrbfList::Elements(*root, "LoadSave+SaveSkin");
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins[0]->String("name"), "Hero");
    EXPECT_TRUE(skins[0]->Boolean("isEquip"));
    EXPECT_EQ(skins[1]->String("name"), "Hero");  // the same text, by reference
    EXPECT_EQ(skins[1]->Int32("count"), 0);
}

// Takes every proper prefix, from the empty message to the file less its last byte. An
// out-of-range exception from a standard container would fail here too, because the type must be
// NrbfFormatError.
TEST(NrbfReaderTest, EveryCutOfARealFileIsAnErrorNotACrash) {
    const std::string real = FormatterFile("formatter-inventory.dat");
    for (std::size_t length = 0; length < real.size(); ++length)
        EXPECT_THROW(NrbfReader::Read(std::string_view(real).substr(0, length)), NrbfFormatError) << length;
}

TEST(NrbfReaderTest, ContentItCannotReadIsAClearError) {
    // Object 1 of class A with one member, ending just before that member's value, so each case
    // can append its own: 0a for null, or 09 and an id for a reference. It names library 2, so lib
    // goes in front unless the unknown library is the point.
    const std::string classA = "\x05" + Int(1) + Text("A") + Int(1) + Text("o") + "\x02" + Int(2);
    const std::string lib = "\x0c" + Int(2) + Text("L");
    // Several messages stop right after the offending field, such as the member count 0x7fffffff.
    // They must be refused for that field and not as ending early, so a count has to be checked
    // before it is used. In numbers: 0d 03 puts three nulls into two slots, and 0x40 promises 64
    // bytes where three follow. That literal is split before abc because those letters would be
    // taken as further hex digits.
    const RefusedCase cases[] = {
        {"no header", "\x05" + Int(1), "no header"},
        {"another version", std::string(1, '\0') + Int(1) + Int(-1) + Int(2) + Int(0) + End, "version 2.0"},
        {"an unknown record", Header(1) + "\x42", "record type 66"},
        {"a record our files never hold", Header(1) + "\x03" + Int(1), "record type 3"},
        {"no end record", Header(1) + lib + classA + "\x0a", "ends early"},
        {"a missing root", Header(9) + lib + classA + "\x0a" + End, "root object 9"},
        {"a reference to nothing", Header(1) + lib + classA + "\x09" + Int(77) + End, "missing object 77"},
        {"an id used twice", Header(1) + lib + classA + "\x0a" + "\x01" + Int(1) + Int(1) + "\x0a" + End, "appears twice"},
        {"an unknown library", Header(1) + classA + "\x0a" + End, "unknown library id 2"},
        {"unknown class metadata", Header(1) + "\x01" + Int(1) + Int(5) + End, "metadata id 5"},
        {"an object that holds itself", Header(1) + lib + classA + "\x09" + Int(1) + End, "refers back to itself"},
        {"a huge member count", Header(1) + "\x05" + Int(1) + Text("A") + Int(0x7fffffff), "more than the message can hold"},
        {"a negative array length", Header(1) + "\x10" + Int(1) + Int(-1), "negative array length"},
        {"a huge array", Header(1) + "\x10" + Int(1) + Int(0x7fffffff) + "\x0e" + Int(0x7fffffff) + End, "larger than a save"},
        {"nulls past the array", Header(1) + "\x10" + Int(1) + Int(2) + "\x0d\x03" + End, "past the end"},
        {"nulls in a class", Header(1) + lib + classA + "\x0d\x02" + End, "outside an array"},
        {"a two-dimensional array", Header(1) + "\x07" + Int(1) + "\x02" + Int(2), "single dimension"},
        {"an unknown member type", Header(1) + "\x05" + Int(1) + Text("A") + Int(1) + Text("o") + "\x09", "member type 9"},
        {"an overlong text length", Header(1) + "\x06" + Int(1) + "\xff\xff\xff\xff\xff\x01", "longer than five bytes"},
        {"a text past the end", Header(1) + "\x06" + Int(1) + "\x40" "abc", "ends early"},
        {"a primitive saves never hold", Header(1) + "\x10" + Int(1) + Int(1) + "\x08\x0d", "does not occur"},
    };
    ExpectEachRefused(cases);
}

// A message is refused at the first limit it breaks, before the reader builds without bound.
TEST(NrbfReaderTest, WhatASaveCannotHoldIsRefusedWithTheLimitItBreaks) {
    const std::string lib = "\x0c" + Int(2) + Text("L");
    // One byte over the limit. The prefix 81 80 04 in the case below is written by hand and
    // decodes to 1 + 0 * 128 + 4 * 16384 = 65537, so it has to change together with MaxTextBytes.
    const std::string longText(NrbfReader::MaxTextBytes + 1, 't');
    std::string manyTexts = Header(1);
    for (std::size_t i = 0; i <= NrbfReader::MaxRecords; ++i) manyTexts += "\x06" + Int(static_cast<std::int32_t>(i + 2)) + Text("x");
    // One class of 4096 Int32 members, then further objects of it that carry just values. Sixteen
    // objects hold exactly 65536 members, so the seventeenth is the first over the limit.
    std::string manyMembers = Header(1) + lib + "\x05" + Int(1) + Text("W") + Int(4096);
    for (int i = 0; i < 4096; ++i) manyMembers += Text("m" + std::to_string(i));
    manyMembers += std::string(4096, '\x00') + std::string(4096, '\x08') + Int(2) + std::string(4096 * 4, '\x00');
    for (int id = 2; id < 20; ++id) manyMembers += "\x01" + Int(id) + Int(1) + std::string(4096 * 4, '\x00');
    // A message must not break another limit first: the chain is about 150,000 * 14 = 2.1 million
    // bytes and still has to be refused for its records, not its size. The two arrays ask for
    // 80000 slots in a few bytes, since a null run costs five bytes whatever its count.
    const RefusedCase cases[] = {
        {"a chain of 150,000 records", ChainMessage(150'000), "more than 16384 records"},
        {"too many texts", manyTexts + End, "more than 16384 records"},
        {"too many members", manyMembers + End, "more than 65536 members"},
        {"a text too long", Header(1) + "\x06" + Int(1) + "\x81\x80\x04" + longText + End, "longer than a save holds"},
        {"too many elements", Header(1) + "\x10" + Int(1) + Int(40000) + "\x0e" + Int(40000) + "\x10" + Int(2) + Int(40000), "larger than a save can be"},
        {"a message too large", Header(1) + std::string(NrbfReader::MaxMessageBytes, '\x0a') + End, "more than a save can be"},
    };
    ExpectEachRefused(cases);
    // Up to the limits a chain reads whole.
    const NrbfObjectPtr root = NrbfReader::Read(ChainMessage(static_cast<int>(NrbfReader::MaxRecords) - 1));
    // These objects and the library record ahead of them add up to MaxRecords. Counting the links
    // shows that none was lost.
    int length = 0;
    for (NrbfObjectPtr link = root; link; link = link->Object("next")) ++length;
    EXPECT_EQ(length, static_cast<int>(NrbfReader::MaxRecords) - 1);
}

// Objects nest inside one another here instead of being linked by reference. A reader that
// recursed into each level without a limit could exhaust the stack and end the process, which
// EXPECT_THROW can't catch.
TEST(NrbfReaderTest, DeeplyNestedInlineValuesAreRefusedNotFollowed) {
    std::string bytes = Header(1) + "\x0c" + Int(2) + Text("L");
    // The member is itself declared as an N, so each nine-byte record that follows is the value
    // inside the one before: -2 sits in 1, -3 in -2, down to -99999.
    bytes += "\x05" + Int(1) + Text("N") + Int(1) + Text("o") + "\x04" + Text("N") + Int(2) + Int(2);
    for (int i = 2; i < 100000; ++i) bytes += "\x01" + Int(-i) + Int(1);
    EXPECT_THROW(NrbfReader::Read(bytes), NrbfFormatError);
}

}  // namespace
