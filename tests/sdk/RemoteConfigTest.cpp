#include "sdk/Scenario.h"
#include "sdk/admost/AdmostRemoteConfig.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/remote/RemoteValues.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using sdk::AdmostRemoteConfig;
using sdk::FirebaseRemoteConfig;

class RemoteConfigTest : public testing_support::EngineTest {
protected:
    RemoteConfigTest() {
        sdk::RemoteValues::Set(json::parse(R"({
            "levelOrderId": 2, "IsForceUpdate": true, "ComplimentPanelShowFrequency": "5",
            "MinimumForceUpdateVersion": "1.0.50", "ratio": 0.25, "bad": "x12",
            "LevelOrder_2": {"NewList": ["LV_1", "JB_2"]}})"));
    }
    ~RemoteConfigTest() override {
        sdk::RemoteValues::Clear();
        sdk::Scenario::Reset();
        FirebaseRemoteConfig::Reset();
        AdmostRemoteConfig::Reset();
    }
};

TEST_F(RemoteConfigTest, AdmostGettersConvertOrFallBackToTheDefault) {
    EXPECT_EQ(AdmostRemoteConfig::GetLong("levelOrderId", 1), 2);
    EXPECT_TRUE(AdmostRemoteConfig::GetBool("IsForceUpdate", false));
    EXPECT_EQ(AdmostRemoteConfig::GetInt("ComplimentPanelShowFrequency", 0), 5);
    EXPECT_DOUBLE_EQ(AdmostRemoteConfig::GetDouble("ratio", 1.0), 0.25);
    EXPECT_EQ(AdmostRemoteConfig::GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(AdmostRemoteConfig::GetLong("bad", 7), 7);
    EXPECT_FALSE(AdmostRemoteConfig::GetBool("bad", false));
    EXPECT_EQ(json::parse(AdmostRemoteConfig::GetString("LevelOrder_2", "")),
              json::parse(R"({"NewList": ["LV_1", "JB_2"]})"));
    EXPECT_EQ(AdmostRemoteConfig::AskedKeys().front(), "levelOrderId");
}

TEST_F(RemoteConfigTest, FirebaseValuesAppearOnlyAfterFetchAndActivate) {
    FirebaseRemoteConfig::SetDefaults({{"levelOrderId", 1}});
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("levelOrderId").LongValue(), 1);
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("LevelOrder_2").source,
              FirebaseRemoteConfig::ValueSource::StaticValue);
    auto fetch = FirebaseRemoteConfig::FetchAsync(0);
    EXPECT_FALSE(fetch.IsCompleted());
    Frame();
    Frame();
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_TRUE(fetch.Result());
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("levelOrderId").LongValue(), 1);
    auto activate = FirebaseRemoteConfig::ActivateAsync();
    EXPECT_TRUE(activate.Result());
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("levelOrderId").LongValue(), 2);
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("LevelOrder_2").source,
              FirebaseRemoteConfig::ValueSource::RemoteValue);
    EXPECT_THAT(FirebaseRemoteConfig::Calls(), testing::Contains("fetch 0.0"));
}

TEST_F(RemoteConfigTest, ScenarioCanDelayOrFailTheFetch) {
    sdk::Scenario::Set(
        json::parse(R"({"firebaseRemoteConfig": {"fetchSeconds": 1.5, "fetchFails": true}})"));
    auto fetch = FirebaseRemoteConfig::FetchAsync(0);
    RunFor(1.f);
    EXPECT_FALSE(fetch.IsCompleted());
    RunFor(1.f);
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_FALSE(fetch.Result());
    EXPECT_FALSE(FirebaseRemoteConfig::ActivateAsync().Result());
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("levelOrderId").source,
              FirebaseRemoteConfig::ValueSource::StaticValue);
}

TEST(RemoteValues, RefusesAnythingButAnObjectAndKeepsTheValues) {
    ASSERT_TRUE(sdk::RemoteValues::Set(json{{"a", 1}}));
    EXPECT_FALSE(sdk::RemoteValues::Set(json::array({1, 2})));
    EXPECT_FALSE(sdk::RemoteValues::Set(json("text")));
    EXPECT_TRUE(sdk::RemoteValues::Find("a").has_value());
    std::string error;
    EXPECT_FALSE(sdk::RemoteValues::LoadFile("/nonexistent/remote.json", &error));
    EXPECT_THAT(error, testing::HasSubstr("cannot read"));
    EXPECT_TRUE(sdk::RemoteValues::Find("a").has_value());
    sdk::RemoteValues::Clear();
}

} // namespace
