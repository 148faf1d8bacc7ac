/*
 * Runs the content check over three kinds of data: a tiny folder written by the tests, copies of
 * the shipped data with one thing broken, and the shipped data as it is. The tiny folder shows
 * that a fault is reported under the right file and field. The broken copies go through both the
 * check and a headless start of the game, and the start must stop with every line the check
 * reported. The last test expects no fault at all in the shipped data and enough definitions to
 * show that they were really read.
 */
#include "tools/contentcheck/ContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StartOnData.h"
#include "tests/support/TempFolder.h"

namespace {

// Every fault of a report, one a line.
std::string All(const ContentReport& report) {
    std::string all;
    for (const ContentProblem& problem : report.errors) all += problem.Text() + "\n";
    return all;
}

// A data folder of a few definitions that are right except where a test breaks them.
class ContentFixture : public ::testing::Test {
protected:
    // Writes a small set of files that lean on each other: the stick's recipe needs the gel, the
    // blob carries the gel, and both the stick and the blob name a template. Changing one of them
    // can therefore raise a fault in another file.
    void SetUp() override {
        Write("templates/actors/Thing.json",
              R"({"name": "Thing", "components": [{"type": "Person"}],
                  "children": [{"name": "view", "components": [{"type": "SpriteRenderer", "sprite": "items/gel"}]}]})");
        Write("templates/weapons/Stick.json", R"({"name": "Stick", "components": [{"type": "SpriteRenderer", "sprite": "items/sword"}]})");
        Write("database.json", R"({"prefabs": {}, "audioData": {"music": "music"}, "poolAssets": []})");
        // The millions of an id give its zone, which must match the folder, and the thousands
        // below them the kind code: 1000001 is zone 1 with code 0, 1010001 is zone 1 with code 10.
        Write("items/zone1/GelData.json", R"({"uid": 1000001, "type": ["material"], "icon": "items/gel", "canStack": true})");
        Write("items/zone1/StickData.json",
              R"({"uid": 1010001, "type": ["weapon"], "icon": "items/sword", "prefab": "weapons/Stick",
                  "recipes": [{"itemData": "GelData", "count": 2}]})");
        // The blob is the only source of the gel here; without its item the stick's recipe would
        // ask for a material nobody can get.
        Write("persons/zone1/BlobData.json",
              R"({"uid": 1002001, "type": ["monster"], "actorPrefab": "actors/Thing",
                  "items": [{"itemData": "GelData", "stack": 2}]})");
    }

    void Write(const std::string& relative, const std::string& text) {
        const auto path = data / relative;
        // Lets a case add a file in a folder the base set does not have, such as items/zone2. An
        // existing file is replaced.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    ContentReport Check() {
        // Keeps the log's echo off standard error while the check runs over data that is broken on
        // purpose.
        LogCapture quiet;
        return CheckContent(data.Path());
    }

    // Whether some error of `file` contains `text`.
    static bool Names(const ContentReport& report, const std::string& file, const std::string& text) {
        // The file must match exactly, the message only in part, so a case can quote just the
        // telling piece of it.
        return std::any_of(report.errors.begin(), report.errors.end(), [&](const ContentProblem& p) {
            return p.file == file && p.message.find(text) != std::string::npos;
        });
    }

    TempFolder data;
};

TEST_F(ContentFixture, EachFaultIsNamedWithItsFileAndField) {
    // The file that is broken and the file that is blamed are given apart, because they can
    // differ: emptying the blob's items is reported on the stick, whose recipe needs the gel.
    struct Case {
        const char* what;
        const char* file;
        const char* text;
        const char* expectedFile;
        const char* expectedText;
    };
    const Case cases[] = {
        {"dangling recipe", "items/zone1/StickData.json",
         R"({"uid": 1010001, "type": ["weapon"], "icon": "items/sword", "prefab": "weapons/Stick",
             "recipes": [{"itemData": "GelDta", "count": 2}]})",
         "items/zone1/StickData.json", "recipes[0].itemData: no item named \"GelDta\""},
        {"missing template", "items/zone1/StickData.json",
         R"({"uid": 1010001, "type": ["weapon"], "icon": "items/sword", "prefab": "weapons/Club",
             "recipes": [{"itemData": "GelData", "count": 2}]})",
         "items/zone1/StickData.json", "prefab: no template named \"weapons/Club\""},
        {"missing sprite", "items/zone1/GelData.json",
         R"({"uid": 1000001, "type": ["material"], "icon": "items/no_such_icon", "canStack": true})",
         "items/zone1/GelData.json", "icon"},
        {"duplicate name", "items/zone2/GelData.json", R"({"uid": 2000001, "type": ["material"], "icon": "items/gel"})",
         "items/zone2/GelData.json", "duplicate name GelData"},
        {"id of another zone", "items/zone1/GelData.json", R"({"uid": 2000001, "type": ["material"], "icon": "items/gel"})",
         "items/zone1/GelData.json", "uid: 2000001 is in zone 2"},
        {"kind code of no own kind", "items/zone1/GelData.json", R"({"uid": 1005001, "type": ["material"], "icon": "items/gel"})",
         "items/zone1/GelData.json", "kind code 5"},
        {"uncraftable material", "persons/zone1/BlobData.json",
         R"({"uid": 1002001, "type": ["monster"], "actorPrefab": "actors/Thing", "items": []})",
         "items/zone1/StickData.json", "GelData is neither carried by an actor nor craftable"},
        {"malformed file", "items/zone1/GelData.json", R"({"uid": 1000001, "type": ["material"],)", "items/zone1/GelData.json",
         "not valid JSON"},
        {"unknown field", "items/zone1/GelData.json", R"({"uid": 1000001, "type": ["material"], "canStak": true})",
         "items/zone1/GelData.json", "canStak"},
    };
    for (const Case& c : cases) {
        // The framework has already called this once, before the first case. The later cases need
        // it again, because the end of each round empties the folder.
        SetUp();
        Write(c.file, c.text);
        const ContentReport report = Check();
        // Asks only that the expected fault is among those reported; one broken file may cause
        // others as well.
        EXPECT_TRUE(Names(report, c.expectedFile, c.expectedText)) << c.what << "\n" << All(report);
        // Writing the base files again would not be enough: the duplicate name case adds
        // items/zone2/GelData.json, which SetUp never overwrites and which would spoil the cases
        // after it.
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
    }
}

TEST_F(ContentFixture, AHandleTakenByALongerNameIsAnError) {
    // RedWebData sorts before WebData in one folder and contains its name.
    Write("items/zone1/RedWebData.json", R"({"uid": 1000002, "type": ["material"], "icon": "items/gel"})");
    Write("items/zone1/WebData.json", R"({"uid": 1000003, "type": ["material"], "icon": "items/gel"})");
    const ContentReport report = Check();
    // The fault is laid on WebData.json, the item that loses its handle, and not on the item with
    // the longer name that took it.
    EXPECT_TRUE(Names(report, "items/zone1/WebData.json", "the handle WebData binds RedWebData")) << All(report);
}

TEST_F(ContentFixture, UnboundHandlesAreListedNotFailed) {
    const ContentReport report = Check();
    // The small folder has no AlienWoodData, so that handle stays unbound and is listed; GelData
    // exists, so its handle must be absent from the list.
    EXPECT_NE(std::find(report.unboundItemHandles.begin(), report.unboundItemHandles.end(), "AlienWoodData"),
              report.unboundItemHandles.end());
    EXPECT_EQ(std::find(report.unboundItemHandles.begin(), report.unboundItemHandles.end(), "GelData"),
              report.unboundItemHandles.end());
}

// A copy of the shipped data with one thing broken, and a player's folder for the start.
class BrokenCopy {
public:
    // Copies the whole data folder for each object, so the shipped files themselves are never
    // changed and no fault carries over to another case.
    BrokenCopy() { std::filesystem::copy(Resources::DataFolder(), data.Path(), std::filesystem::copy_options::recursive); }

    std::string Text(const std::string& relative) const {
        std::ifstream in(data / relative);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A missing file reads as empty text, which does not parse, so a wrong path throws here
    // instead of quietly breaking nothing.
    nlohmann::json Json(const std::string& relative) const { return nlohmann::json::parse(Text(relative)); }
    // Creates no folders, unlike the fixture's Write, so the path must lie in a folder the shipped
    // data has. It is const because it changes the disk and no member, which lets the cases take
    // the copy by const reference.
    void Write(const std::string& relative, const std::string& text) const { std::ofstream(data / relative) << text; }

    // Starts the game headless on the copy; what stopped it ("" when it started).
    std::string Start() const { return StartOnData(data.Path(), player.Path()); }

    // The error log is the one file a failed start may leave: it says why the start stopped.
    bool PlayerFolderHoldsOnlyTheErrorLog() const {
        // An empty folder passes too. Only the top level is looked at, but a subfolder counts as
        // an entry of its own and fails.
        for (const auto& entry : std::filesystem::directory_iterator(player.Path()))
            if (entry.path().filename() != "Errors.txt") return false;
        return true;
    }

    TempFolder data;
    TempFolder player;
};

// Each fault the check reports stops the game's start too, with the check's own line for it.
TEST(BrokenShippedContent, TheStartStopsOnWhatTheCheckFindsInTheSameWordsAndWritesOnlyTheErrorLog) {
    const std::string bow = "items/zone1/ApohBowData.json";
    struct Case {
        const char* what;
        std::function<void(const BrokenCopy&)> breakIt;
        std::vector<std::string> expected;  // parts of one line of the check
    };
    const std::vector<Case> cases = {
        {"a number too large for the game",
         [&](const BrokenCopy& copy) {
             nlohmann::json item = copy.Json(bow);
             item["statusList"]["values"][0]["value"] = 424242;
             std::string text = item.dump(2);
             text.replace(text.find("424242"), 6, "1e400");
             copy.Write(bow, text);
         },
         {bow + ": not valid JSON at line ", "(in statusList.values[0].value): number overflow parsing '1e400'"}},
        {"a pooled template that does not exist",
         [](const BrokenCopy& copy) {
             nlohmann::json database = copy.Json("database.json");
             // Inserted at index 1, which is why the expected line names poolAssets[1]; the
             // shipped list must have at least one entry.
             database["poolAssets"].insert(database["poolAssets"].begin() + 1, "pool/NoSuchThing");
             copy.Write("database.json", database.dump(2));
         },
         {"database.json: poolAssets[1]: ", "\"pool/NoSuchThing\""}},
        {"an item's template that does not exist",
         [&](const BrokenCopy& copy) {
             nlohmann::json item = copy.Json(bow);
             item["prefab"] = "weapons/NoSuchBow";
             copy.Write(bow, item.dump(2));
         },
         {bow + ": prefab: no template named \"weapons/NoSuchBow\""}},
        {"an actor's template that does not exist",
         [](const BrokenCopy& copy) {
             nlohmann::json bee = copy.Json("persons/zone1/BeeData.json");
             bee["actorPrefab"] = "actors/NoSuchBee";
             copy.Write("persons/zone1/BeeData.json", bee.dump(2));
         },
         {"persons/zone1/BeeData.json: actorPrefab: no template named \"actors/NoSuchBee\""}},
        {"an id used twice",
         [&](const BrokenCopy& copy) { copy.Write("items/zone1/ApohBowTwinData.json", copy.Text(bow)); },
         {"items/zone1/ApohBowTwinData.json: uid: ", " is also the id of " + bow}},
        {"an id of another zone",
         [&](const BrokenCopy& copy) {
             nlohmann::json item = copy.Json(bow);
             // The millions of 2005999 say zone 2, while the file stays in the zone1 folder.
             item["uid"] = 2005999;
             copy.Write(bow, item.dump(2));
         },
         {bow + ": uid: 2005999 is in zone 2, but the file is in zone1"}},
        {"a spawn area of the hero base moved off its floor",
         [](const BrokenCopy& copy) {
             nlohmann::json map = copy.Json("levels/herobase.tmj");
             // Layers without objects are passed over, because indexing them with "objects" would
             // add a null member and change more of the map than the one area.
             for (nlohmann::json& layer : map["layers"])
                 if (layer.contains("objects"))
                     for (nlohmann::json& object : layer["objects"])
                         if (object["name"] == "SpawnArea Slime") object["x"] = 32;
             // The expected line holds the object's id and the count of cells off the floor, so
             // editing this area in the shipped map can call for new numbers there.
             copy.Write("levels/herobase.tmj", map.dump());
         },
         {"levels/herobase.tmj: object \"SpawnArea Slime\" (id 10): 80 of its cells are not floor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrokenCopy copy;
        c.breakIt(copy);
        ContentReport report;
        {
            // The inner block ends this capture before the start below makes its own.
            LogCapture quiet;
            report = CheckContent(copy.data.Path());
        }
        const auto line = std::find_if(report.errors.begin(), report.errors.end(), [&](const ContentProblem& p) {
            // All the parts must occur in the same problem's line. Splitting the text leaves out
            // the pieces that vary, such as the line number of a parse error.
            return std::all_of(c.expected.begin(), c.expected.end(),
                               [&](const std::string& part) { return p.Text().find(part) != std::string::npos; });
        });
        // Ends the whole test, not just this case, when the check misses the fault.
        ASSERT_NE(line, report.errors.end()) << All(report);
        const std::string stopped = copy.Start();
        // Each reported problem must appear word for word in what stopped the start, not only the
        // expected one. If the game started after all, the text is empty and this fails.
        for (const ContentProblem& problem : report.errors) EXPECT_NE(stopped.find(problem.Text()), std::string::npos) << stopped;
        // The message must also name the data folder it was reading.
        EXPECT_NE(stopped.find(copy.data.Path().string()), std::string::npos) << stopped;
        EXPECT_TRUE(copy.PlayerFolderHoldsOnlyTheErrorLog());
    }
}

TEST(ShippedContent, LoadsWithoutAFault) {
    LogCapture quiet;
    const ContentReport report = CheckContent(Resources::DataFolder());
    EXPECT_TRUE(report.Ok()) << All(report);
    // Lower bounds, so that a check which found no definitions at all, and hence no faults, would
    // not pass. The shipped data may grow freely but needs at least 54 items and 31 persons.
    EXPECT_GT(report.items, 53);
    EXPECT_GT(report.persons, 30);
}

}  // namespace
