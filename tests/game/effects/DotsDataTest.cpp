/*
 * Checks how DataSO::Read turns the dotsData section into pairs of effect id and icon path, and
 * that a bad section is refused with a FieldError naming the exact place.
 */
#include "game/effects/DotsData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonFields.h"
#include "game/items/DataSO.h"

namespace {

TEST(DotsDataTest, ReadsTheKindsWithIcons) {
    const DataSO data = DataSO::Read(nlohmann::json::parse(R"({"dotsData": {"values": [
        {"DataId": "dot_slow", "icon": "fx/dot_slow"}, {"DataId": "buff_speed", "icon": "fx/buff_speed"}]}})"));
    ASSERT_EQ(data.dotsData.values.size(), 2u);
    EXPECT_EQ(data.dotsData.values[0].DataId, VexCore::StatusDataId::dot_slow);
    EXPECT_EQ(data.dotsData.values[1].icon, "fx/buff_speed");
    // A root without the section is valid and gives an empty list.
    EXPECT_TRUE(DataSO::Read(nlohmann::json::object()).dotsData.values.empty());
}

TEST(DotsDataTest, AFaultNamesItsEntry) {
    const struct {
        const char* json;
        const char* names;
    } cases[] = {
        {R"({"values": [{"DataId": "dot_fast", "icon": "fx/a"}]})", "dotsData.values[0].DataId: unknown effect id \"dot_fast\""},
        {R"({"values": [{"DataId": "dot_hp"}]})", "dotsData.values[0].icon"},
        {R"({"values": [{"DataId": "dot_hp", "icon": "fx/a"}, {"icon": "fx/b"}]})", "dotsData.values[1].DataId"},
        {R"({"values": [{"DataId": "dot_hp", "icon": "fx/a", "colour": 1}]})", "dotsData.values[0].colour: unknown key"},
        {R"({"value": []})", "dotsData.value: unknown key"},
        {R"({"values": {}})", "dotsData.values: must be an array"},
    };
    // Each snippet is put under dotsData before reading, which is why the expected paths start
    // with that key.
    for (const auto& c : cases) {
        nlohmann::json root;
        root["dotsData"] = nlohmann::json::parse(c.json);
        try {
            DataSO::Read(root);
            ADD_FAILURE() << c.json << " was read";
        } catch (const FieldError& e) {
            // Only a part of the message is compared, so the wording around the path may change.
            // An exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
}

}  // namespace
