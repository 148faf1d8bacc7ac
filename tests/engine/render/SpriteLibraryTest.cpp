/*
 * Exercises loading sprite sheets from disk: the tests write pictures and JSON into a temporary
 * folder, load them through the SpriteLibrary constructor, LoadSheet or Default, and look sprites
 * up by "sheet/sprite" name. The error cases each load one bad JSON text and check both the
 * message and that the library stays empty. The default library, the texture cache and the folder
 * override are shared by the whole process, so the fixture resets them after each test.
 */
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include "engine/platform/Resources.h"
#include "tests/engine/render/SheetWriter.h"
#include "tests/support/TempFolder.h"

namespace {

class SpriteLibraryTest : public ::testing::Test {
protected:
    // gtest runs this before it destroys the fixture, so the temporary folder still exists while
    // the shared state that may refer to it is dropped.
    void TearDown() override {
        Texture::ClearCache();
        SpriteLibrary::ResetDefault();
        Resources::OverrideGeneratedFolder({});
    }
    TempFolder folder;
};

TEST_F(SpriteLibraryTest, LoadsEverySheetOfAFolderByFullName) {
    WriteSheet(folder.Path(), "slime");
    WriteSheet(folder.Path(), "bat");
    // A file that is no sheet: it must show up neither in the names nor in the sprite count below.
    WriteText(folder / "notes.txt", "not a sheet");
    SpriteLibrary library(folder.Path());

    // "slime" was written first but is expected last: the names come back sorted, not in writing
    // order.
    EXPECT_EQ(library.SheetNames(), (std::vector<std::string>{"bat", "slime"}));
    EXPECT_EQ(library.SpriteCount(), 4u);
    const auto idle0 = library.Find("slime/idle/0");
    const auto idle1 = library.Find("slime/idle/1");
    // Stops the test here if either lookup failed, since both results are dereferenced below.
    ASSERT_TRUE(idle0 && idle1);
    EXPECT_EQ(idle0->name, "slime/idle/0");
    EXPECT_EQ(idle1->rect, (RectInt{16, 0, 16, 16}));
    EXPECT_FLOAT_EQ(idle0->pivot.y, 0.125f);
    EXPECT_FLOAT_EQ(idle1->pivot.x, 0.5f);  // the default pivot is the centre
    EXPECT_FLOAT_EQ(idle0->pixelsPerUnit, 8);
    // 16 pixels at 8 pixels per unit make 2 units on each side.
    EXPECT_EQ(idle0->Size(), (Vector2{2, 2}));
    // One texture per sheet, shared by its sprites, with the pixels the rect names.
    EXPECT_EQ(idle0->texture, idle1->texture);
    // Column 0 + 3 = 3 lies in the red half (0 to 15), and column 16 + 3 = 19 below in the green
    // one.
    EXPECT_EQ(RgbAt(*idle0->texture, idle0->rect.x + 3, 3), PureRed);
    EXPECT_EQ(RgbAt(*idle1->texture, idle1->rect.x + 3, 3), PureGreen);
    // Both pictures have equal pixels but come from different files, so they must be different
    // texture objects.
    EXPECT_NE(library.Find("bat/idle/0")->texture, idle0->texture);

    // A bare sprite name finds nothing, even though two sheets hold an "idle/0".
    EXPECT_EQ(library.Find("idle/0"), nullptr);
    EXPECT_EQ(library.Find("slime/run/0"), nullptr);
    EXPECT_EQ(library.Sheet("ghost"), nullptr);
    EXPECT_EQ(library.Sheet("slime")->sprites.size(), 2u);
}

TEST_F(SpriteLibraryTest, KeepsTheClipsAsWritten) {
    WriteSheet(folder.Path(), "slime");
    SpriteLibrary library(folder.Path());
    const nlohmann::json* clips = library.ClipsJson("slime");
    ASSERT_NE(clips, nullptr);
    ASSERT_EQ(clips->size(), 1u);
    EXPECT_EQ((*clips)[0]["name"], "idle");
    // Frame names stay as the JSON has them, without the "slime/" that the library puts before
    // sprite names.
    EXPECT_EQ((*clips)[0]["frames"][1], "idle/1");
    EXPECT_EQ((*clips)[0]["events"][0]["string"], "StepEvent");
    EXPECT_EQ(library.ClipsJson("ghost"), nullptr);

    // A sheet without clips has an empty list, not none.
    WriteSheetPicture(folder / "rock.png");
    WriteText(folder / "rock.json", R"({"texture": "rock.png", "sprites": [{"name": "a", "rect": [0, 0, 4, 4]}]})");
    library.LoadSheet(folder / "rock.json");
    ASSERT_NE(library.ClipsJson("rock"), nullptr);
    EXPECT_TRUE(library.ClipsJson("rock")->empty());
    // rock.json gives no pixelsPerUnit, so this is the default.
    EXPECT_FLOAT_EQ(library.Find("rock/a")->pixelsPerUnit, 16);
}

struct BadSheet {
    const char* name;
    const char* json;
    const char* mentions;  // besides the file's name
};
// gtest finds this overload by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const BadSheet& c, std::ostream* out) { *out << c.name; }

class SpriteLibraryErrorTest : public SpriteLibraryTest, public ::testing::WithParamInterface<BadSheet> {};

TEST_P(SpriteLibraryErrorTest, NamesTheFileAndTheEntry) {
    // The picture is real, so the cases that name it can fail only for what is wrong in their
    // JSON.
    WriteSheetPicture(folder / "good.png");
    WriteText(folder / "broken.json", GetParam().json);
    SpriteLibrary library;
    try {
        library.LoadSheet(folder / "broken.json");
        // FAIL() records the failure and returns from the test; it does not throw, so the handler
        // below never sees it.
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("broken.json"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().mentions), std::string::npos) << message;
    }
    // Nothing of a bad sheet is kept.
    EXPECT_EQ(library.Sheet("broken"), nullptr);
    // In "rectOutside" the first sprite is valid and only the second is bad, so a zero count shows
    // that sprites read before the error are dropped as well.
    EXPECT_EQ(library.SpriteCount(), 0u);
}

// "rectOutside" asks for columns 20 to 20 + 16 = 36 of a picture 32 wide. "unnamed" has no name to
// report, so the message must give the entry's index instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteLibraryErrorTest,
    ::testing::Values(
        BadSheet{"notJson", R"({"texture": "good.png", "sprites": [)", "JSON"},
        BadSheet{"missingPicture", R"({"texture": "gone.png", "sprites": []})", "gone.png"},
        BadSheet{"noTexture", R"({"sprites": []})", "texture"},
        BadSheet{"noSprites", R"({"texture": "good.png"})", "sprites"},
        BadSheet{"rectOutside", R"({"texture": "good.png", "sprites": [{"name": "ok", "rect": [0, 0, 4, 4]}, {"name": "wide", "rect": [20, 0, 16, 16]}]})",
                 "sprite \"wide\""},
        BadSheet{"rectNotFour", R"({"texture": "good.png", "sprites": [{"name": "short", "rect": [0, 0, 4]}]})", "sprite \"short\""},
        BadSheet{"rectMissing", R"({"texture": "good.png", "sprites": [{"name": "none"}]})", "sprite \"none\""},
        BadSheet{"pivotText", R"({"texture": "good.png", "sprites": [{"name": "p", "rect": [0, 0, 4, 4], "pivot": "middle"}]})",
                 "sprite \"p\""},
        BadSheet{"unnamed", R"({"texture": "good.png", "sprites": [{"rect": [0, 0, 4, 4]}]})", "sprite #0"},
        BadSheet{"twice", R"({"texture": "good.png", "sprites": [{"name": "a", "rect": [0, 0, 4, 4]}, {"name": "a", "rect": [4, 0, 4, 4]}]})",
                 "sprite \"a\""},
        BadSheet{"clipsNotList", R"({"texture": "good.png", "sprites": [], "clips": {}})", "clips"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteLibraryTest, AFailedReloadKeepsTheOldSheet) {
    WriteSheet(folder.Path(), "slime");
    SpriteLibrary library(folder.Path());
    // The 99 x 99 rect does not fit the 32 x 16 picture, so the reload fails while the first
    // version is still held.
    WriteText(folder / "slime.json", R"({"texture": "slime.png", "sprites": [{"name": "x", "rect": [0, 0, 99, 99]}]})");
    EXPECT_THROW(library.LoadSheet(folder / "slime.json"), std::runtime_error);
    EXPECT_NE(library.Find("slime/idle/0"), nullptr);
    EXPECT_EQ(library.Find("slime/x"), nullptr);
}

TEST_F(SpriteLibraryTest, DefaultLoadsTheArtFolderOnFirstUse) {
    std::filesystem::create_directories(folder / "art");
    WriteSheet(folder / "art", "hero");
    Resources::OverrideGeneratedFolder(folder.Path());
    // Comes after the override, so that the next Default() call loads from the temporary folder.
    SpriteLibrary::ResetDefault();
    EXPECT_NE(SpriteLibrary::Default().Find("hero/idle/1"), nullptr);
    EXPECT_EQ(&SpriteLibrary::Default(), &SpriteLibrary::Default());

    // A missing folder is an empty library, not an error.
    Resources::OverrideGeneratedFolder(folder / "elsewhere");
    // Default() keeps returning the same object, as checked above, so without this reset the
    // "hero" sheet would still be there.
    SpriteLibrary::ResetDefault();
    EXPECT_EQ(SpriteLibrary::Default().SpriteCount(), 0u);
}

}  // namespace
