#include "game/core/ui/panels/GameUpdatePanel.h"

#include "engine/application/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/ui/CustomButton.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "tests/support/GameSceneFixture.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

enum class Shown { Nothing, Offer, Force };

class VersionCheckBase : public testing_support::GameSceneTest {
protected:
    void TearDown() override {
        GameSceneTest::TearDown();
        sdk::FirebaseRemoteConfig::Reset();
    }
    /// Starts the game scene with this application version and these Firebase values.
    void StartWith(const std::string& applicationVersion, const nlohmann::json& remote,
                   bool online = true) {
        engine::ApplicationFacts facts;
        facts.version = applicationVersion;
        engine::Application::Reset(facts);
        if (!online) {
            engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        }
        sdk::FirebaseRemoteConfig::SetDefaults(remote);
        StartGameScene();
    }
    game::GameUpdatePanel& Panel() { return *Ui().GameUpdatePanel; }
    Shown What() {
        if (!Panel().IsShown()) return Shown::Nothing;
        bool offer = Panel().offerText->GetSceneObject()->ActiveSelf();
        EXPECT_EQ(offer, Panel().cancelBtn->GetSceneObject()->ActiveSelf());
        EXPECT_NE(offer, Panel().forceText->GetSceneObject()->ActiveSelf());
        EXPECT_TRUE(Panel().updateBtn->GetSceneObject()->ActiveSelf());
        return offer ? Shown::Offer : Shown::Force;
    }
    static void Press(const engine::Ref<game::CustomButton>& button) {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }
};

struct VersionRow {
    const char* name;
    bool forceUpdate;
    const char* application;
    const char* minimum;
    Shown shown;
};

class VersionTable : public VersionCheckBase, public testing::WithParamInterface<VersionRow> {};

TEST_P(VersionTable, ShowsWhatTheSwitchAndTheVersionsAskFor) {
    const auto& row = GetParam();
    StartWith(row.application, {{"forceUpdate", row.forceUpdate}, {"minimumVersion", row.minimum}});
    EXPECT_EQ(What(), row.shown);
    EXPECT_EQ(Log().Count("minVersion, " + std::string(row.minimum) + ", "), 1);
}

INSTANTIATE_TEST_SUITE_P(
    GameUpdatePanel, VersionTable,
    testing::Values(VersionRow{"EqualIsForced", true, "1.4.0", "1.4.0", Shown::Force},
                    VersionRow{"OlderMinimumOffers", true, "1.4.0", "1.3.9", Shown::Offer},
                    VersionRow{"NewerMinimumForces", true, "1.4.0", "1.4.1", Shown::Force},
                    VersionRow{"FewerPartsAreLower", true, "1.4", "1.4.0", Shown::Force},
                    VersionRow{"SwitchOffOlder", false, "1.0.0", "2.0.0", Shown::Nothing},
                    VersionRow{"SwitchOffNewer", false, "3.0.0", "2.0.0", Shown::Nothing}),
    [](const testing::TestParamInfo<VersionRow>& row) { return std::string(row.param.name); });

using VersionCheck = VersionCheckBase;

TEST_F(VersionCheck, AMalformedVersionShowsNothingAndLogs) {
    for (const char* minimum : {"1.4.x", ""}) {
        SCOPED_TRACE(minimum);
        sdk::FirebaseRemoteConfig::SetDefaults(
            {{"forceUpdate", true}, {"minimumVersion", minimum}});
        if (!game::GameManager::Instance) StartWith("1.4.0", {});
        Log().Clear();
        Panel().CheckUpdate();
        EXPECT_EQ(What(), Shown::Nothing);
        EXPECT_EQ(Log().Count("is not a version; no update check"), 1);
    }
}

TEST_F(VersionCheck, OfflineAtTheStartThereIsNoCheck) {
    StartWith("1.0.0", {{"forceUpdate", true}, {"minimumVersion", "9.0.0"}}, false);
    EXPECT_EQ(What(), Shown::Nothing);
    EXPECT_EQ(Log().Count("minVersion"), 0);
}

TEST_F(VersionCheck, TheOfferOpensTheStoreOrCancelsAndTheForcedPanelCannotClose) {
    StartWith("1.4.0", {{"forceUpdate", true}, {"minimumVersion", "1.3.0"}});
    Panel().RequorConfig->playStoreLink = "https://store.example/quimbly";
    ASSERT_EQ(What(), Shown::Offer);
    Press(Panel().updateBtn);
    ASSERT_FALSE(engine::Application::OpenedUrls().empty());
    EXPECT_EQ(engine::Application::OpenedUrls().back(), "https://store.example/quimbly");
    Press(Panel().cancelBtn);
    EXPECT_EQ(What(), Shown::Nothing);
    Panel().ShowToForce();
    EXPECT_EQ(What(), Shown::Force);
    EXPECT_FALSE(Panel().cancelBtn->GetSceneObject()->ActiveSelf()) << "no way to close";
}

} // namespace
