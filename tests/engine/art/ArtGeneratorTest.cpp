/*
 * Runs the whole art generator into a temporary folder and checks the files it leaves there, not
 * the drawing code itself. The suite setup writes the set once, then parses the JSON index of each
 * sheet and loads the picture that index names. The tests share those loaded sheets and only read
 * them, so they can run in any order. They check repeatable output, sound geometry, clips and
 * their events, visible movement, the tile grid with its editor tileset, and the sprite names the
 * game asks for. Most checks look a sprite up by name in the index and then count or compare its
 * pixels in the texture.
 */
#include "tools/art/ArtGenerator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "engine/render/Texture.h"
#include "tests/support/TempFolder.h"
#include "tools/art/ActorArt.h"
#include "tools/art/TileArt.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Binary mode keeps the bytes as they are on disk, which matters for comparing pictures. A file
// that cannot be opened gives an empty string instead of an error, so a missing index shows up as
// a JSON parse exception.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keys are bare file names, so folders at different paths can be compared. The map also sorts
// them, because directory iteration has no fixed order.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
}

// One sheet as the game reads it back from disk.
struct LoadedSheet {
    json index;
    std::shared_ptr<Texture> texture;

    // Returns the first match, or null if there is none. The pointer leads into this sheet's
    // index, so it is good only while the sheet lives and its index stays unchanged.
    const json* Sprite(const std::string& name) const {
        for (const auto& s : index["sprites"])
            if (s["name"] == name) return &s;
        return nullptr;
    }
    // Null means the sheet has no such clip. The same lifetime rule holds as for a sprite.
    const json* Clip(const std::string& name) const {
        for (const auto& c : index["clips"])
            if (c["name"] == name) return &c;
        return nullptr;
    }
    // The pixels of a sprite, as 0xAABBGGRR values row by row.
    std::vector<std::uint32_t> Pixels(const std::string& name) const {
        // The sprite must exist, because the lookup is dereferenced without a check. The rect is
        // x, y, width, height: [16, 0, 16, 16] reads columns 16 to 31 of rows 0 to 15 and gives
        // 256 values.
        const json& r = (*Sprite(name))["rect"];
        std::vector<std::uint32_t> out;
        for (int y = r[1].get<int>(); y < r[1].get<int>() + r[3].get<int>(); ++y)
            for (int x = r[0].get<int>(); x < r[0].get<int>() + r[2].get<int>(); ++x) out.push_back(texture->Pixel(x, y));
        return out;
    }
    // Pixels at least as opaque as the threshold (alpha 0..255).
    int OpaquePixels(const std::string& name, unsigned threshold = 128) const {
        // The shift below leaves only the alpha byte, which is the top one. The default of 128
        // counts pixels that are at least half opaque, while 1 counts any paint at all.
        const auto p = Pixels(name);
        return static_cast<int>(std::count_if(p.begin(), p.end(), [&](std::uint32_t v) { return (v >> 24) >= threshold; }));
    }
};

// The whole art set, written once for the suite.
class ArtGeneratorTest : public ::testing::Test {
protected:
    // Googletest calls this once before the first test of the suite, so the costly generation is
    // not repeated for each test.
    static void SetUpTestSuite() {
        folder = std::make_unique<TempFolder>();
        names = ArtGenerator::WriteAll(folder->Path());
        for (const auto& name : names) {
            LoadedSheet sheet;
            sheet.index = json::parse(ReadFile(folder->Path() / (name + ".json")));
            // The picture's file name comes from the index, so a wrong texture entry already fails
            // here, as it would for a reader of the sheet.
            sheet.texture = Texture::Load(folder->Path() / sheet.index["texture"].get<std::string>());
            sheets[name] = std::move(sheet);
        }
    }
    // Static members would otherwise live until the program ends. The sheets go first, then the
    // folder their files were read from.
    static void TearDownTestSuite() {
        sheets.clear();
        folder.reset();
    }
    // Throws for an unknown name. Googletest reports the exception as a failure of the running
    // test, with the missing sheet in its message.
    static const LoadedSheet& Sheet(const std::string& name) {
        const auto it = sheets.find(name);
        if (it == sheets.end()) throw std::runtime_error("no sheet " + name);
        return it->second;
    }

    // These are static because googletest builds a new fixture object for each test, and the art
    // has to outlive them all.
    static inline std::unique_ptr<TempFolder> folder;
    static inline std::vector<std::string> names;
    static inline std::map<std::string, LoadedSheet> sheets;
};
}  // namespace

// Generates a second set beside the suite's own and compares the two folders byte for byte.
// Anything that varies between runs, such as an unseeded random number or a time stamp, would fail
// it.
TEST_F(ArtGeneratorTest, WritesTheSameBytesEveryRun) {
    TempFolder second;
    ArtGenerator::WriteAll(second.Path());
    const auto first = FolderBytes(folder->Path());
    const auto again = FolderBytes(second.Path());
    // Equal counts, together with finding each first-run file in the second run, prove that both
    // folders hold the same names.
    ASSERT_EQ(first.size(), again.size());
    for (const auto& [file, bytes] : first) {
        ASSERT_TRUE(again.count(file)) << file;
        // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files.
        EXPECT_TRUE(bytes == again.at(file)) << file << " differs between runs";
    }
    // The list names every sheet once, in the order written.
    std::string list;
    for (const auto& n : names) list += n + "\n";
    EXPECT_EQ(first.at("sheets.txt"), list);
    // The set drops repeats, so it is as large as the list only if no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST_F(ArtGeneratorTest, EverySpriteLiesInsideItsPictureWithASoundPivotAndBorder) {
    for (const auto& [name, sheet] : sheets) {
        SCOPED_TRACE(name);
        EXPECT_EQ(sheet.index["texture"], name + ".png");
        EXPECT_EQ(sheet.index["pixelsPerUnit"], 16);
        // A sheet without sprites stops the test, since the loop below would otherwise pass
        // without checking anything.
        ASSERT_FALSE(sheet.index["sprites"].empty());
        std::set<std::string> seen;
        for (const auto& s : sheet.index["sprites"]) {
            const std::string sprite = s["name"];
            EXPECT_TRUE(seen.insert(sprite).second) << "duplicate " << sprite;
            const int x = s["rect"][0], y = s["rect"][1], w = s["rect"][2], h = s["rect"][3];
            // Touching the far edge is allowed: a 16 px sprite at x 48 fits a picture 64 px wide,
            // because 48 + 16 is not greater than 64.
            EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= sheet.texture->Width() && y + h <= sheet.texture->Height())
                << sprite << " lies outside the picture";
            // Pivots are fractions of the sprite's size, not pixels, hence the range 0 to 1.
            const float px = s["pivot"][0], py = s["pivot"][1];
            EXPECT_TRUE(px >= 0 && px <= 1 && py >= 0 && py <= 1) << sprite;
            if (s.contains("border")) {
                const auto& b = s["border"];
                // Entries 0 and 2 take from the width, 1 and 3 from the height, and at least one
                // pixel must remain between them. With borders of 8 and 8 a sprite 16 px wide
                // fails and one of 17 passes.
                EXPECT_LT(b[0].get<int>() + b[2].get<int>(), w) << sprite << " has no middle to stretch";
                EXPECT_LT(b[1].get<int>() + b[3].get<int>(), h) << sprite << " has no middle to stretch";
            }
            // The threshold of 1 lets faint, see-through sprites pass. Only a fully clear one
            // counts as blank.
            EXPECT_GT(sheet.OpaquePixels(sprite, 1), 0) << sprite << " is blank";
        }
    }
}

TEST_F(ArtGeneratorTest, EveryClipNamesFramesOfItsOwnSheet) {
    for (const auto& [name, sheet] : sheets) {
        SCOPED_TRACE(name);
        for (const auto& clip : sheet.index["clips"]) {
            const std::string clipName = clip["name"];
            ASSERT_FALSE(clip["frames"].empty()) << clipName;
            // Frames are sprite names looked up in the same sheet, so a clip cannot borrow a
            // picture from another one.
            for (const auto& frame : clip["frames"]) EXPECT_TRUE(sheet.Sprite(frame)) << clipName << " names no sprite " << frame;
            // Length in seconds is frames divided by rate: 5 frames at 10 per second last 0.5 s.
            // An event at 0.4 s passes, while one at exactly 0.5 s fails.
            const float length = clip["frames"].size() / clip["frameRate"].get<float>();
            for (const auto& ev : clip["events"]) {
                EXPECT_EQ(ev["function"], "Event");
                EXPECT_GE(ev["time"].get<float>(), 0.f);
                EXPECT_LT(ev["time"].get<float>(), length) << clipName << ": the event falls after the clip ends";
            }
        }
    }
}

// Checks each actor kind for its exact set of clips, their pace and looping, and the events inside
// a creature's attack.
TEST_F(ArtGeneratorTest, ActorsHaveTheirClipsWithTheAttackMomentKeyed) {
    for (const auto& kind : ActorArt::Kinds()) {
        SCOPED_TRACE(kind.sheet);
        const LoadedSheet& sheet = Sheet(kind.sheet);
        const bool creature = kind.role == ActorRole::Creature;
        const std::vector<std::string> expected =
            creature ? std::vector<std::string>{"idle", "walk", "attack", "death"} : std::vector<std::string>{"idle", "hit", "death"};
        // The expected names are all different, so equal counts plus finding each one below mean
        // that the sheet has these clips and no others.
        ASSERT_EQ(sheet.index["clips"].size(), expected.size());
        for (const auto& clipName : expected) {
            const json* clip = sheet.Clip(clipName);
            ASSERT_TRUE(clip) << clipName;
            const auto frames = (*clip)["frames"].size();
            const float rate = (*clip)["frameRate"];
            EXPECT_TRUE(frames >= 4 && frames <= 6) << clipName;
            // A hopper's attack is its jump away, played at the hopper's speed: about two
            // seconds at speed 1, one at a hopper's speed of 2.
            const bool jump = clipName == "attack" && kind.moves == ActorMoves::Hopper;
            if (jump) {
                // The clip may last from 1.5 to 2.5 s. Six frames at a rate of 3 give 2 s, which
                // is far slower than the 8 to 12 frames per second asked of the other clips.
                EXPECT_NEAR(frames / rate, 2.f, 0.5f);
            } else {
                EXPECT_TRUE(rate >= 8 && rate <= 12) << clipName;
            }
            // Only idle and walk repeat; attack, hit and death play once.
            EXPECT_EQ((*clip)["loop"].get<bool>(), clipName == "idle" || clipName == "walk") << clipName;
        }
        if (creature) {
            // The moments each kind's behaviour listens to, in the order they must come.
            static const std::map<ActorMoves, std::vector<std::string>> moments{
                {ActorMoves::Plain, {"AttackEvent"}},
                {ActorMoves::Frog, {"Aim", "AttackEvent", "AttackEndEvent"}},
                {ActorMoves::Hopper, {"Jump", "AttackEvent", "Landing"}},
                {ActorMoves::Pusher, {"AttackEvent", "Landing"}},
            };
            // The dereference needs no check of its own, because the loop above has already
            // asserted that a creature has this clip.
            const json& attack = *sheet.Clip("attack");
            std::vector<std::string> sent;
            // Starting below zero lets the first event sit at time 0. From then on each time must
            // be strictly later than the one before.
            float previous = -1;
            for (const auto& ev : attack["events"]) {
                sent.push_back(ev["string"]);
                EXPECT_GT(ev["time"].get<float>(), previous) << "the attack's moments come out of order";
                previous = ev["time"];
            }
            // Compares names, count and order at once. The at() call throws for a kind of movement
            // that is not in the table, so a new one needs its own row there.
            EXPECT_EQ(sent, moments.at(kind.moves));
            for (const auto& ev : attack["events"]) {
                if (ev["string"] != "AttackEvent") continue;
                // Time multiplied by rate gives the position in frames, and dividing by the frame
                // count makes it a share of the clip. An event at 0.3 s in 5 frames at 10 per
                // second gives 3 / 5 = 0.6, inside the allowed 0.4 to 0.8.
                const float moment = ev["time"].get<float>() * attack["frameRate"].get<float>() / attack["frames"].size();
                EXPECT_TRUE(moment > 0.4f && moment < 0.8f) << "the blow lands " << moment << " of the way through";
            }
        }
        // Feet at the bottom centre.
        for (const auto& s : sheet.index["sprites"]) {
            EXPECT_EQ(s["pivot"][0].get<float>(), 0.5f);
            // Pivot height is measured up from the bottom, unlike the rect's y, which grows
            // downward.
            EXPECT_LT(s["pivot"][1].get<float>(), 0.2f);
        }
    }
}

// Compares real pixels to catch frames that are almost empty and clips whose frames do not change.
TEST_F(ArtGeneratorTest, ActorFramesAreSolidAndTheyMove) {
    for (const auto& kind : ActorArt::Kinds()) {
        SCOPED_TRACE(kind.sheet);
        const LoadedSheet& sheet = Sheet(kind.sheet);
        // A kind fills a fair part of a small cell; the big cells leave room for falling trees.
        const int minimum = kind.width * kind.height / (kind.width > 32 ? 16 : 8);
        // Flat kinds count every painted pixel, others only those at least half opaque.
        const unsigned solid = kind.Flat() ? 1 : 128;
        for (const auto& clip : sheet.index["clips"]) {
            const std::string clipName = clip["name"];
            const auto& frames = clip["frames"];
            for (const auto& frame : frames) {
                // Death frames are exempt from the minimum, as a dying actor may shrink or fade
                // away.
                if (clipName != "death") {
                    // The minimum is an eighth of the cell, or a sixteenth when it is wider than
                    // 32 px: a 32 by 32 cell needs 128 pixels and a 48 by 48 one needs 144.
                    EXPECT_GE(sheet.OpaquePixels(frame, solid), minimum) << frame << " is nearly empty";
                }
            }
            // The last death frame stays on screen: it must show something.
            if (clipName == "death") {
                EXPECT_GT(sheet.OpaquePixels(frames.back(), 1), 0);
            }
            // Walk and death must change on each step. Other clips may hold a picture for several
            // frames, so they face only the looser check below.
            for (std::size_t i = 1; i < frames.size(); ++i) {
                if (clipName == "walk" || clipName == "death") {
                    EXPECT_TRUE(sheet.Pixels(frames[i - 1]) != sheet.Pixels(frames[i])) << clipName << " stands still at frame " << i;
                }
            }
            // The middle frame is used because a looping clip may end close to where it began.
            // With 4 frames this compares frames 0 and 2.
            EXPECT_TRUE(sheet.Pixels(frames.front()) != sheet.Pixels(frames[frames.size() / 2])) << clipName << " does not animate";
        }
    }
}

// Checks each zone style's sheet three ways: its sprite names and grid, the tileset file written
// for the map editor, and how far its ground colour lies from the other styles'.
TEST_F(ArtGeneratorTest, TileSheetsHoldEveryTileOfAZoneStyleOnAnExactGrid) {
    std::set<std::string> groundTileNames;
    std::vector<std::array<double, 3>> groundColours;
    for (const auto& style : TileArt::Styles()) {
        SCOPED_TRACE(style.sheet);
        const LoadedSheet& sheet = Sheet(style.sheet);
        for (const auto& tile : TileArt::StyleTileNames()) EXPECT_TRUE(sheet.Sprite(tile)) << "missing " << tile;
        for (const auto& extra : {"ground/0", "ground/3", "wallTile", "pathTile", "bridgeTile"}) EXPECT_TRUE(sheet.Sprite(extra)) << extra;

        // A tileset image: 16 px cells, left to right and top to bottom, no margin.
        const int columns = sheet.texture->Width() / 16;
        // Whole cells only. A remainder would make the column count above round down and put the
        // expected rects in the wrong place.
        EXPECT_EQ(sheet.texture->Width() % 16, 0);
        EXPECT_EQ(sheet.texture->Height() % 16, 0);
        int index = 0;
        for (const auto& s : sheet.index["sprites"]) {
            // The sprite's place in the index fixes its cell. With 8 columns, sprite 10 falls in
            // column 2 of row 1, so its rect is [32, 16, 16, 16].
            EXPECT_EQ(s["rect"], json::array({index % columns * 16, index / columns * 16, 16, 16})) << s["name"];
            ++index;
        }
        // Ground and water cover their cell; border pieces only edge it.
        EXPECT_EQ(sheet.OpaquePixels("groundTile"), 256);
        EXPECT_EQ(sheet.OpaquePixels("waterTile"), 256);
        EXPECT_EQ(sheet.OpaquePixels("poundWater"), 256);
        // Less than a quarter of the cell for an edge, and below less than a sixteenth for a
        // corner.
        EXPECT_LT(sheet.OpaquePixels("leftBorderTile"), 64);
        EXPECT_LT(sheet.OpaquePixels("topLeftBorderTile"), 16);

        // The editor's tileset: one tile per sprite, named by its full sprite name.
        const json tsj = json::parse(ReadFile(folder->Path() / (style.sheet + ".tsj")));
        EXPECT_EQ(tsj["type"], "tileset");
        EXPECT_EQ(tsj["image"], style.sheet + ".png");
        EXPECT_EQ(tsj["tilewidth"], 16);
        EXPECT_EQ(tsj["columns"], columns);
        EXPECT_EQ(tsj["imagewidth"], sheet.texture->Width());
        EXPECT_EQ(tsj["imageheight"], sheet.texture->Height());
        ASSERT_EQ(tsj["tilecount"], sheet.index["sprites"].size());
        for (std::size_t i = 0; i < tsj["tiles"].size(); ++i) {
            const json& t = tsj["tiles"][i];
            // Tile ids follow the sprite order, so an id in a map and a cell in the picture mean
            // the same tile.
            EXPECT_EQ(t["id"], i);
            EXPECT_EQ(t["properties"][0]["name"], "name");
            EXPECT_EQ(t["properties"][0]["value"], style.sheet + "/" + sheet.index["sprites"][i]["name"].get<std::string>());
        }
        // The first tile stands for its style here. The last check of this test needs these names
        // to differ between styles.
        groundTileNames.insert(tsj["tiles"][0]["properties"][0]["value"].get<std::string>());

        std::array<double, 3> mean{};
        // Dividing each channel by the sprite's 256 pixels while adding gives the mean directly.
        // Shifts of 0, 8 and 16 pick red, green and blue, and alpha is left out.
        for (std::uint32_t p : sheet.Pixels("groundTile"))
            for (int ch = 0; ch < 3; ++ch) mean[ch] += (p >> (8 * ch) & 0xff) / 256.0;
        groundColours.push_back(mean);
    }
    // Each zone has its own palette: the grounds of any two styles look clearly different.
    for (std::size_t a = 0; a < groundColours.size(); ++a)
        for (std::size_t b = a + 1; b < groundColours.size(); ++b) {
            // The distance is the sum of the three channel differences: 10, 9 and 6 give 25 and
            // pass, while 8, 8 and 8 give 24 and fail. Colours were added in the order of the
            // styles, so the same indices name both in the message.
            double d = 0;
            for (int ch = 0; ch < 3; ++ch) d += std::abs(groundColours[a][ch] - groundColours[b][ch]);
            EXPECT_GT(d, 24) << TileArt::Styles()[a].sheet << " and " << TileArt::Styles()[b].sheet << " look alike";
        }
    // The authoring tool finds a style by its ground tile's name.
    EXPECT_EQ(groundTileNames.size(), TileArt::Styles().size());
}

// The names listed here must match the generated sprites exactly, so renaming a sprite means
// changing this list as well.
TEST_F(ArtGeneratorTest, ItemsEffectsAndInterfaceHoldWhatTheGameNames) {
    for (const char* icon : {"wood", "stone", "gel", "fish", "honey", "sword", "pistol", "axe", "helmet", "chest", "boots", "gem", "coin"})
        EXPECT_GE(Sheet("items").OpaquePixels(icon), 40) << icon;

    const LoadedSheet& fx = Sheet("fx");
    for (const char* sprite : {"landTarget", "arrow", "ball", "teamMarker"}) EXPECT_TRUE(fx.Sprite(sprite)) << sprite;
    const json* explosion = fx.Clip("explosion");
    ASSERT_TRUE(explosion);
    EXPECT_FALSE((*explosion)["loop"].get<bool>());
    // The explosion goes back to its pool on an event whose name holds "Explode".
    ASSERT_EQ((*explosion)["events"].size(), 1u);
    // The search returns npos when the text is absent, so the name may have other words around it.
    EXPECT_NE((*explosion)["events"][0]["string"].get<std::string>().find("Explode"), std::string::npos);
    EXPECT_TRUE(fx.Clip("hit") && fx.Clip("sparkle"));

    const LoadedSheet& ui = Sheet("ui");
    for (const char* sliced : {"panel", "button", "buttonPressed", "sliderTrack", "sliderFill", "healthBarFrame", "healthBarFill"})
        EXPECT_TRUE(ui.Sprite(sliced) && ui.Sprite(sliced)->contains("border")) << sliced << " cannot stretch";
    EXPECT_EQ((*ui.Sprite("panel"))["border"], json::array({8, 8, 8, 8}));
    // Comparing with a one-element list also fixes the size: the sprite is a single opaque white
    // pixel.
    EXPECT_EQ(ui.Pixels("white"), std::vector<std::uint32_t>{0xffffffffu});
    // The joystick and the attack range circle are see-through so the world shows under them.
    const std::pair<const LoadedSheet*, const char*> rounds[] = {{&ui, "joystickKnob"}, {&ui, "joystickShadow"}, {&fx, "circle"}};
    for (const auto& [sheet, round] : rounds) {
        ASSERT_TRUE(sheet->Sprite(round)) << round;
        const auto pixels = sheet->Pixels(round);
        // Pixels run row by row, so half the count reaches the start of the middle row and half
        // the width moves to its centre. For 16 by 16 that is 128 + 8 = 136, which is row 8,
        // column 8.
        const auto centre = pixels[pixels.size() / 2 + (*sheet->Sprite(round))["rect"][2].get<std::size_t>() / 2];
        // Both ends are excluded: 0 would be a hole in the middle and 255 would hide the world.
        EXPECT_TRUE((centre >> 24) > 0 && (centre >> 24) < 255) << round;
    }
    for (const char* icon : {"iconHeart", "iconGem", "iconCoin", "iconClose", "iconSettings", "iconArrow", "toggleOn", "toggleOff", "sliderKnob"})
        EXPECT_TRUE(ui.Sprite(icon)) << icon;
}
