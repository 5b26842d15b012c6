/*
 * Checks that the remote config getters look up their keys at the time of the call and fall back
 * to defaults, and that starting the game scene passes the forced-update settings on to Requor.
 * Remote values are shared static state, so they are cleared between rows and after each test.
 */
#include "game/services/remoteconfig/RemoteConfigManager.h"

#include "sdk/remote/RemoteValues.h"
#include "services/update/Requor.h"
#include "services/update/RequorConfig.h"
#include "tests/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game {
namespace {

class RemoteConfigManagerTest : public testing_support::GameSceneTest {
protected:
    ~RemoteConfigManagerTest() override { sdk::RemoteValues::Clear(); }
};

// One getter case. read is called after remote has been applied, and results are compared as text
// so that numbers, switches and strings fit one table.
struct GetterRow {
    const char* name;
    nlohmann::json remote;
    std::function<std::string()> read;
    std::string expected;
};

// Caps keep the low byte: 300 - 256 gives 44, and 286 - 256 gives 30. Keys are case-sensitive, so
// CapForFirst50 does not feed the getter and the default 45 is returned. The compliment frequency
// arrives as text: "7" is parsed to 7, while "seven" falls back to 5.
TEST_F(RemoteConfigManagerTest, GettersReadTheirExactKeysLiveWithTheirDefaults) {
    using M = RemoteConfigManager;
    // Widens bytes and switches to one integer type, so a true switch reads as "1".
    const auto number = [](auto value) { return std::to_string(static_cast<long long>(value)); };
    const GetterRow rows[] = {
        {"caps are single bytes",
         {{"capForFirst50", 300}},
         [&] { return number(M::CapForFirst50()); },
         "44"},
        {"the upper-case key is another one",
         {{"CapForFirst50", 10}},
         [&] { return number(M::CapForFirst50()); },
         "45"},
        {"cap for the first hundred", {}, [&] { return number(M::CapForFirst100()); }, "45"},
        {"cap for others",
         {{"CapForOther", 256 + 30}},
         [&] { return number(M::CapForOther()); },
         "30"},
        {"interval default", {}, [&] { return number(M::NotificationPopupShowInterval()); }, "20"},
        {"level order", {{"levelOrderId", 3}}, [&] { return number(M::LevelOrderId()); }, "3"},
        {"compliment frequency text",
         {{"ComplimentPanelShowFrequency", "7"}},
         [&] { return number(M::ComplimentPanelShowFrequency()); },
         "7"},
        {"compliment frequency not a number",
         {{"ComplimentPanelShowFrequency", "seven"}},
         [&] { return number(M::ComplimentPanelShowFrequency()); },
         "5"},
        {"mission start default", {}, [&] { return number(M::QuimblyMissionStartLevel()); }, "5"},
        {"mission hours default",
         {},
         [&] { return number(M::QuimblyMissionTimeLimitHours()); },
         "48"},
        {"mission switch",
         {{"IsQuimblyMissionActive", true}},
         [&] { return number(M::IsQuimblyMissionActive()); },
         "1"},
        {"minimum version default", {}, [] { return M::MinimumForceUpdateVersion(); }, "1.0.50"},
        {"event levels default", {}, [] { return M::EventLevelsJson(); }, "2,15,25,35,45,55"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        sdk::RemoteValues::Clear();
        // A row with empty braces holds a null JSON value, not an object. Nothing is set for it
        // and the getter has to use its default.
        if (row.remote.is_object()) sdk::RemoteValues::Set(row.remote);
        EXPECT_EQ(row.read(), row.expected);
    }
}

TEST_F(RemoteConfigManagerTest, TheGameSceneCopiesTheForcedUpdateSettings) {
    // The values must be in place before the scene starts, because the copy into Requor's config
    // happens during that start.
    sdk::RemoteValues::Set({{"IsForceUpdate", true}, {"MinimumForceUpdateVersion", "2.1.0"}});
    StartGameScene();
    const auto config = services::Requor::Config();
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->forceUpdate);
    EXPECT_EQ(config->minimumVersion, "2.1.0");
}

} // namespace
} // namespace game
