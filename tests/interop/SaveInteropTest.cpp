// The save files against the desktop runtime's own binary formatter: SaveFiles.cs is compiled
// with mcs into an assembly named HeroBase and run with mono. Our bytes must equal its bytes, its
// files must read in our reader with the same values, and our files must read in it. Both sides
// also describe our files object by object (classes, member names, declared types, values): the
// runtime through its own reflection, we through the generic reader of the format.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>

#include "game/items/DataSO.h"
#include "game/persistence/LoadSave.h"
#include "game/persistence/NrbfReader.h"
#include "game/skins/SkinController.h"

namespace {

namespace fs = std::filesystem;
using SavePlayer = LoadSave::SavePlayer;
using SaveSkin = LoadSave::SaveSkin;

// SetUpTestSuite deletes this folder and fills it anew, so the build must point INTEROP_WORK_DIR
// at a place that holds nothing else.
const fs::path Work = INTEROP_WORK_DIR;

// Asks the shell's own lookup and goes by its exit status alone: zero means the program was found.
bool OnPath(const char* program) {
    return std::system((std::string("command -v ") + program + " > /dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command; its standard output, or nothing when it failed.
std::optional<std::string> Shell(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[4096];
    // Appends by count, not as a C string, so zero bytes and long outputs come through whole. The
    // loop drains the pipe before pclose waits for the command.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    // A command that does not exist also ends here, since popen itself succeeds once the shell
    // runs. A command that succeeds without printing gives an empty string, which still counts as
    // success where the optional is tested.
    if (::pclose(pipe) != 0) return std::nullopt;
    return out;
}

// A file that cannot be opened gives an empty string instead of an error, so a missing file shows
// up as a failed comparison in the tests.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Mono() { return "mono " + (Work / "HeroBase.exe").string(); }

// The records SaveFiles.cs writes.
SavePlayer Example() {
    SavePlayer player;
    player.inventory = {{"WoodData", 8, 0, false}, {"SlimeBowData", 1, 1, true}, {"SlimeHelmetData", 1, 2, false}};
    player.cards = {{CardId::Empty, 1}, {CardId::HedgehogBossKilled, 1}};
    return player;
}
std::vector<SaveSkin> ExampleSkins() { return {{"Hero", 1, true}, {"Frog", 0, false}}; }
// Sized(3) holds Item0 (1, -1, true), Item1 (2, 0, false) and Item2 (3, 1, false), then four cards
// counting 1 to 4, since j runs from 0 to 3 % 5. Sized(0) has no items but still one card. The
// orders start at -1 so that a negative number is covered as well.
SavePlayer Sized(int n) {
    SavePlayer player;
    for (int i = 0; i < n; ++i) player.inventory.emplace_back("Item" + std::to_string(i), i + 1, i - 1, i % 3 == 0);
    for (int j = 0; j <= n % 5; ++j) player.cards.emplace_back(static_cast<CardId>(j % 5), j + 1);
    return player;
}
std::vector<SaveSkin> ManySkins(int n) {
    std::vector<SaveSkin> skins;
    for (int i = 0; i < n; ++i) skins.emplace_back("Skin" + std::to_string(i), i, i == 7);
    return skins;
}
// The shipped skin catalogue as the skin service saves it after some play: the second skin owned
// three times and worn, the last one once.
std::vector<SaveSkin> CatalogueSkins() {
    std::vector<HeroSkin> catalogue = DataSO::Load(HEROBASE_DATABASE).skinData.skins;
    // With fewer than two skins the catalogue is saved as it was loaded.
    if (catalogue.size() >= 2) {
        catalogue[1].count = 3;
        // Compares addresses, so exactly one skin ends up worn, whatever the definitions said.
        for (HeroSkin& skin : catalogue) skin.isEquip = &skin == &catalogue[1];
        // In a catalogue of exactly two skins the last is also the second, and its count becomes
        // 4.
        catalogue.back().count += 1;
    }
    return SkinController::SaveRecords(catalogue);
}
// Each size needs its inventory-N.dat from the "sizes" run of SaveFiles.cs, so a size added here
// must be added there too.
const int Sizes[] = {0, 1, 3, 4, 5, 16, 17, 130};

// What SaveFiles.cs prints when it reads a file of these records.
std::string Printed(const SavePlayer& player) {
    // Compared character for character with the program's output, final newline included. The
    // first item of Example gives "item WoodData 8 0 false"; a card is printed by the number of
    // its id, not by its name.
    std::string text = "player\n";
    for (const auto& item : player.inventory)
        text += "item " + item.saveId + " " + std::to_string(item.stack) + " " + std::to_string(item.order) + " " + (item.equipped ? "true" : "false") + "\n";
    for (const auto& card : player.cards) text += "card " + std::to_string(static_cast<int>(card.id)) + " " + std::to_string(card.count) + "\n";
    return text;
}
std::string Printed(const std::vector<SaveSkin>& skins) {
    std::string text = "skins\n";
    for (const auto& skin : skins) text += "skin " + skin.name + " " + std::to_string(skin.count) + " " + (skin.isEquip ? "true" : "false") + "\n";
    return text;
}

// The runtime's name of a declared type.
std::string TypeName(const NrbfTypeInfo& type) {
    // A primitive type missing from this table makes at() throw, so an unexpected type cannot slip
    // through as a blank name.
    static const std::map<NrbfPrimitiveType, std::string> primitives = {
        {NrbfPrimitiveType::Boolean, "Boolean"}, {NrbfPrimitiveType::Byte, "Byte"},       {NrbfPrimitiveType::Char, "Char"},
        {NrbfPrimitiveType::Decimal, "Decimal"}, {NrbfPrimitiveType::Double, "Double"},   {NrbfPrimitiveType::Int16, "Int16"},
        {NrbfPrimitiveType::Int32, "Int32"},     {NrbfPrimitiveType::Int64, "Int64"},     {NrbfPrimitiveType::SByte, "SByte"},
        {NrbfPrimitiveType::Single, "Single"},   {NrbfPrimitiveType::TimeSpan, "TimeSpan"}, {NrbfPrimitiveType::DateTime, "DateTime"},
        {NrbfPrimitiveType::UInt16, "UInt16"},   {NrbfPrimitiveType::UInt32, "UInt32"},   {NrbfPrimitiveType::UInt64, "UInt64"}};
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive: return "System." + primitives.at(type.primitive);
        case NrbfBinaryType::String: return "System.String";
        case NrbfBinaryType::Object: return "System.Object";
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class: return type.className;
        case NrbfBinaryType::ObjectArray: return "System.Object[]";
        case NrbfBinaryType::StringArray: return "System.String[]";
        case NrbfBinaryType::PrimitiveArray: return "System." + primitives.at(type.primitive) + "[]";
    }
    // Reached for a binary type outside the cases above; the question mark then differs from the
    // runtime's text and fails the comparison.
    return "?";
}

// Declared ahead because DescribeValue and DescribeObject call each other for nested objects.
void DescribeObject(const NrbfObject& object, int depth, std::string& out);

// What SaveFiles.cs prints for a value after its declared type.
void DescribeValue(const std::string& head, const NrbfValue& value, int depth, std::string& out) {
    // The head already carries the indentation, the name and, for a member, the declared type.
    // Each branch only adds the value, or a colon and the nested object below it.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The bool branch must stay ahead of the last one, where std::to_string would print
            // true as 1.
            if constexpr (std::is_same_v<T, std::monostate>) out += head + " = null\n";
            else if constexpr (std::is_same_v<T, bool>) out += head + " = " + (v ? "true" : "false") + "\n";
            else if constexpr (std::is_same_v<T, std::string>) out += head + " = \"" + v + "\"\n";
            else if constexpr (std::is_same_v<T, NrbfObjectPtr>) {
                // A null reference prints the same as an empty value. An enumeration arrives as a
                // value type whose single member is value__, and is printed in place as that
                // number instead of as a nested object.
                if (!v) out += head + " = null\n";
                else if (v->valueType && v->members.size() == 1 && v->members[0].name == "value__")
                    DescribeValue(head, v->members[0].value, depth, out);  // an enumeration: its number
                else {
                    out += head + ":\n";
                    DescribeObject(*v, depth + 1, out);
                }
            } else if constexpr (std::is_floating_point_v<T>) {
                // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
                std::ostringstream number;
                number << v;
                out += head + " = " + number.str() + "\n";
            } else out += head + " = " + std::to_string(v) + "\n";
        },
        value);
}

void DescribeObject(const NrbfObject& object, int depth, std::string& out) {
    // Two spaces a level. A root object's class line stands at column 0, its members at 2, and the
    // class line of an object held by a member at 4, because both the member and the nesting add a
    // level.
    const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
    if (object.kind == NrbfObject::Kind::Array) {
        // The element type is given once here, so the element lines carry only their index.
        out += indent + "array " + TypeName(object.elementType) + " " + std::to_string(object.elements.size()) + "\n";
        for (std::size_t i = 0; i < object.elements.size(); ++i)
            DescribeValue(indent + "  [" + std::to_string(i) + "]", object.elements[i], depth + 1, out);
        return;
    }
    out += indent + "class " + object.className + "\n";
    for (const NrbfMember& member : object.members)
        DescribeValue(indent + "  " + member.name + " " + TypeName(member.type), member.value, depth + 1, out);
}

std::string Described(const std::string& bytes) {
    std::string out;
    DescribeObject(*NrbfReader::Read(bytes), 0, out);
    return out;
}

// The suite's setup compiles the program and has it write its files once; the tests then only read
// "theirs" and write to "ours", so they can run in any order.
class SaveInteropTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Leaves ready false but gives a reason, which SetUp looks at first: a machine without the
        // tools skips the tests instead of failing them.
        if (!OnPath("mcs") || !OnPath("mono")) {
            skipReason = "mcs or mono is not installed (./play test installs mono-mcs and mono-runtime)";
            return;
        }
        // Clears the files of an earlier run, so that a stale one cannot stand in for a file this
        // run failed to write.
        fs::remove_all(Work);
        fs::create_directories(Work / "theirs");
        fs::create_directories(Work / "ours");
        // The output's name becomes the assembly's name, which the formatter writes into the files
        // beside the class names; another name here would change the bytes.
        const std::string build = "mcs -nologo -out:" + (Work / "HeroBase.exe").string() + " " + SAVE_FILES_CS;
        std::string catalogue = Mono() + " skins " + (Work / "theirs" / "catalogue-Skins.dat").string();
        // The catalogue's records are passed as words, three a skin: name, count, worn. The shell
        // splits them at spaces, so a skin's name must not contain one.
        for (const SaveSkin& skin : CatalogueSkins())
            catalogue += " " + skin.name + " " + std::to_string(skin.count) + (skin.isEquip ? " true" : " false");
        // The build must come first, as the other commands run its result; the first failure stops
        // the chain and leaves ready false.
        ready = Shell(build) && Shell(Mono() + " write " + (Work / "theirs").string()) && Shell(Mono() + " sizes " + (Work / "theirs").string()) &&
                Shell(catalogue);
    }
    void SetUp() override {
        if (!skipReason.empty()) GTEST_SKIP() << skipReason;
        ASSERT_TRUE(ready) << "compiling or running SaveFiles.cs failed";
    }

    // Every case: our record, the runtime's file of it.
    template <class F>
    void ForEachPlayer(F&& check) {
        check(Example(), fs::path("inventory.dat"));
        for (int n : Sizes) check(Sized(n), fs::path("inventory-" + std::to_string(n) + ".dat"));
    }
    template <class F>
    void ForEachSkins(F&& check) {
        check(ExampleSkins(), fs::path("Skins.dat"));
        check(CatalogueSkins(), fs::path("catalogue-Skins.dat"));
        for (int n : {300, 600}) check(ManySkins(n), fs::path("skins-" + std::to_string(n) + ".dat"));
    }

    static inline std::string skipReason;
    static inline bool ready = false;
};

TEST_F(SaveInteropTest, OurBytesAreTheFormattersBytes) {
    auto same = [](const auto& records, const fs::path& file) {
        EXPECT_EQ(LoadSave::Encode(records), Bytes(Work / "theirs" / file)) << file;
    };
    ForEachPlayer(same);
    ForEachSkins(same);
}

TEST_F(SaveInteropTest, TheFormattersFilesReadInOurReader) {
    ForEachPlayer([](const SavePlayer& expected, const fs::path& file) {
        SavePlayer read;
        LoadSave::Decode(Bytes(Work / "theirs" / file), read);
        EXPECT_EQ(read, expected) << file;
    });
    ForEachSkins([](const std::vector<SaveSkin>& expected, const fs::path& file) {
        std::vector<SaveSkin> read;
        LoadSave::Decode(Bytes(Work / "theirs" / file), read);
        EXPECT_EQ(read, expected) << file;
    });
}

TEST_F(SaveInteropTest, OurFilesReadInTheRuntime) {
    auto check = [](const auto& records, const fs::path& file) {
        const fs::path ours = Work / "ours" / file;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // mono opens it.
        std::ofstream(ours, std::ios::binary) << LoadSave::Encode(records);
        // A failed command gives an empty optional, which equals no text, so a crash of the reader
        // fails the case too.
        EXPECT_EQ(Shell(Mono() + " read " + ours.string()), Printed(records)) << file;
    };
    ForEachPlayer(check);
    ForEachSkins(check);
}

TEST_F(SaveInteropTest, TheRuntimeAndTheFormatReaderSeeTheSameObjectsInOurFiles) {
    auto check = [](const auto& records, const fs::path& file) {
        // The prefix keeps these files apart from those that OurFilesReadInTheRuntime writes under
        // the same names.
        const fs::path ours = Work / "ours" / ("described-" + file.string());
        const std::string bytes = LoadSave::Encode(records);
        std::ofstream(ours, std::ios::binary) << bytes;
        const std::optional<std::string> theirs = Shell(Mono() + " describe " + ours.string());
        // Returns from the lambda only, so the remaining cases still run, and protects the
        // dereference on the next line.
        ASSERT_TRUE(theirs) << file;
        EXPECT_EQ(Described(bytes), *theirs) << file;
    };
    ForEachPlayer(check);
    ForEachSkins(check);
}

}  // namespace
