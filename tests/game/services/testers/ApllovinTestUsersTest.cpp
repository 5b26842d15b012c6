/*
 * Serves a tester list as the Firebase remote value, starts the tester component on a new object
 * and counts how often it opened the mediation debugger. Each row of the test's table goes through
 * DebuggerOpensFor, which clears the remote values and the recorded calls first, so no row sees
 * what the row before it left.
 */
#include "game/services/testers/ApllovinTestUsers.h"

#include "engine/object/SceneObject.h"
#include "sdk/adjust/AdjustDeviceId.h"
#include "sdk/applovin/MaxSdk.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

/// A tester component started with a tester list served as the Firebase remote value.
class MediationDebuggerForTesters : public testing_support::EngineTest {
protected:
    ~MediationDebuggerForTesters() override {
        sdk::FirebaseRemoteConfig::Reset();
        sdk::MaxSdk::Reset();
    }
    int DebuggerOpensFor(const std::string& list) {
        sdk::FirebaseRemoteConfig::Reset();
        sdk::MaxSdk::Reset();
        sdk::FirebaseRemoteConfig::SetDefaults({{"ApplovinTestUsers", list}});
        auto object = engine::SceneObject::Create("Testers");
        object->AddComponent<game::ApllovinTestUsers>();
        RunFor(0.1f);
        // Copied before the object is destroyed, so the count covers what the component did in its
        // 0.1 seconds.
        const auto calls = sdk::MaxSdk::Calls();
        engine::Destroy(object);
        return static_cast<int>(std::count(calls.begin(), calls.end(), "ShowMediationDebugger()"));
    }
    // The id is pasted in unescaped, so one with a quote or backslash would break the JSON.
    static std::string Entry(const std::string& id, bool enabled) {
        return R"({"Id": ")" + id + R"(", "Enabled": )" + (enabled ? "true" : "false") + "}";
    }
};

TEST_F(MediationDebuggerForTesters, OpensOncePerEnabledEntryOfThisDevice) {
    const std::string me = sdk::AdjustDeviceId::kDefaultGoogleAdId;
    struct Row {
        std::string list;
        int opens;
    };
    // Two enabled entries with the same id count as two opens, so entries are not merged; a list
    // that is empty or does not parse counts as none.
    const Row rows[] = {
        {R"({"MaxTester": [)" + Entry(me, true) + "]}", 1},
        {R"({"MaxTester": [)" + Entry(me, false) + "]}", 0},
        {R"({"MaxTester": [)" + Entry("someone-else", true) + "]}", 0},
        {R"({"MaxTester": [)" + Entry("38400000-8CF0-11BD-B23E-10B96E40000D", true) + "]}", 0},
        {R"({"MaxTester": [)" + Entry(me, true) + "," + Entry(me, true) + "]}", 2},
        {R"({"MaxTester": []})", 0},
        {"not json", 0},
        {"", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.list);
        EXPECT_EQ(DebuggerOpensFor(row.list), row.opens);
    }
}

} // namespace
