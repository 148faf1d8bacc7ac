#include "tools/contentcheck/ContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/platform/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// A data folder of a few definitions that are right except where a test breaks them.
class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Write("templates/actors/Thing.json",
              R"({"name": "Thing", "components": [{"type": "Person"}],
                  "children": [{"name": "view", "components": [{"type": "SpriteRenderer", "sprite": "items/gel"}]}]})");
        Write("templates/weapons/Stick.json", R"({"name": "Stick", "components": [{"type": "SpriteRenderer", "sprite": "items/sword"}]})");
        Write("database.json", R"({"prefabs": {}, "audioData": {"music": "music"}, "poolAssets": []})");
        Write("items/zone1/GelData.json", R"({"uid": 1000001, "type": ["material"], "icon": "items/gel", "canStack": true})");
        Write("items/zone1/StickData.json",
              R"({"uid": 1010001, "type": ["weapon"], "icon": "items/sword", "prefab": "weapons/Stick",
                  "recipes": [{"itemData": "GelData", "count": 2}]})");
        Write("persons/zone1/BlobData.json",
              R"({"uid": 1002001, "type": ["monster"], "actorPrefab": "actors/Thing",
                  "items": [{"itemData": "GelData", "stack": 2}]})");
    }

    void Write(const std::string& relative, const std::string& text) {
        const auto path = data / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    ContentReport Check() {
        LogCapture quiet;
        return CheckContent(data.Path());
    }

    // Whether some error of `file` contains `text`.
    static bool Names(const ContentReport& report, const std::string& file, const std::string& text) {
        return std::any_of(report.errors.begin(), report.errors.end(), [&](const ContentProblem& p) {
            return p.file == file && p.message.find(text) != std::string::npos;
        });
    }

    static std::string All(const ContentReport& report) {
        std::string all;
        for (const auto& e : report.errors) all += e.file + ": " + e.message + "\n";
        return all;
    }

    TempFolder data;
};

TEST_F(ContentFixture, EachFaultIsNamedWithItsFileAndField) {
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
        SetUp();
        Write(c.file, c.text);
        const ContentReport report = Check();
        EXPECT_TRUE(Names(report, c.expectedFile, c.expectedText)) << c.what << "\n" << All(report);
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
    }
}

TEST_F(ContentFixture, AHandleTakenByALongerNameIsAnError) {
    // RedWebData sorts before WebData in one folder and contains its name.
    Write("items/zone1/RedWebData.json", R"({"uid": 1000002, "type": ["material"], "icon": "items/gel"})");
    Write("items/zone1/WebData.json", R"({"uid": 1000003, "type": ["material"], "icon": "items/gel"})");
    const ContentReport report = Check();
    EXPECT_TRUE(Names(report, "items/zone1/WebData.json", "the handle WebData binds RedWebData")) << All(report);
}

TEST_F(ContentFixture, UnboundHandlesAreListedNotFailed) {
    const ContentReport report = Check();
    EXPECT_NE(std::find(report.unboundItemHandles.begin(), report.unboundItemHandles.end(), "AlienWoodData"),
              report.unboundItemHandles.end());
    EXPECT_EQ(std::find(report.unboundItemHandles.begin(), report.unboundItemHandles.end(), "GelData"),
              report.unboundItemHandles.end());
}

TEST(ShippedContent, LoadsWithoutAFault) {
    LogCapture quiet;
    const ContentReport report = CheckContent(Resources::DataFolder());
    std::string all;
    for (const auto& e : report.errors) all += e.file + ": " + e.message + "\n";
    EXPECT_TRUE(report.Ok()) << all;
    EXPECT_GT(report.items, 53);
    EXPECT_GT(report.persons, 30);
}

}  // namespace
