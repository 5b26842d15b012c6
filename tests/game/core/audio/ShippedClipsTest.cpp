#include "tests/support/ShippedAssetFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;
using testing_support::ReadShippedJson;
using testing_support::ShippedAssets;

class ShippedClips : public testing::Test {
protected:
    void SetUp() override {
        clips = ReadShippedJson("audio/clips.json");
        const json scene = ReadShippedJson("scenes/Movie.json");
        ASSERT_TRUE(clips.is_object());
        ASSERT_FALSE(scene.is_discarded());
        int depots = 0;
        testing_support::ForEachComponentFields(scene, "AudioDepot", [&](const json& fields) {
            ++depots;
            depot = fields;
        });
        ASSERT_EQ(depots, 1) << "the game scene holds one audio depot";
    }

    json clips;
    json depot;
};

TEST_F(ShippedClips, EveryClipTheSceneNamesIsInTheManifest) {
    for (const auto& [list, folder] : {std::pair{"LevelAudioNames", "Audios/Levels/"},
                                       std::pair{"UiAudioNames", "Audios/UI/"}}) {
        const auto& names = depot.at(list);
        EXPECT_FALSE(names.empty()) << list;
        for (const auto& name : names) {
            if (name.get<std::string>().empty()) continue; // a position without a clip
            EXPECT_TRUE(clips.contains(folder + name.get<std::string>())) << folder << name;
        }
    }
}

TEST_F(ShippedClips, TheShavingMachinesClipIsListedAtItsPosition) {
    const auto& names = depot.at("LevelAudioNames");
    ASSERT_GT(names.size(), 75u);
    EXPECT_EQ(names[75], "ShavingMachine");
    EXPECT_TRUE(clips.contains("Audios/Levels/ShavingMachine"));
}

TEST_F(ShippedClips, EveryLevelCueNamesAClipTheSceneLists) {
    const auto& names = depot.at("LevelAudioNames");
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedAssets() / "levels")) {
        if (entry.path().extension() != ".json") continue;
        const json level =
            ReadShippedJson(std::filesystem::relative(entry.path(), ShippedAssets()));
        ASSERT_FALSE(level.is_discarded()) << entry.path();
        ++levels;
        for (const auto& component : level.value("components", json::array()))
            for (const auto& cue :
                 component.value("fields", json::object()).value("IndexTime", json::array())) {
                const auto index = cue.at("Index").get<std::size_t>();
                ASSERT_LT(index, names.size()) << entry.path();
                EXPECT_FALSE(names[index].get<std::string>().empty())
                    << entry.path() << ": cue clip " << index << " is a position without a clip";
            }
    }
    EXPECT_GT(levels, 0);
}

} // namespace
