/*
 * Boots the game through its startup sequencer and lets the autoplayer deal with the update popup
 * that can hold the boot. The fixture replaces the startup modules with ones that report at once
 * and keeps just the update module real, so nothing else can delay the loading bar. Boot sets the
 * forced flag and creates the loading screen, and the player's visit then skips the soft popup or
 * opens the store from the forced one. The failure rows pair each visit with the wrong popup or
 * with none. The module's settings are static, so they must be in place before Boot.
 */
#include "game/autoplay/UpdatePopupAutoplay.h"

#include "engine/application/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/startup/GameInitializeManager.h"
#include "game/startup/LoadingScreenHandler.h"
#include "services/remoteconfig/Dorvish.h"
#include "services/update/Requor.h"
#include "services/update/UpdateRequiredPopup.h"
#include "tests/support/ShippedFrameworkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using framework::InitializationResult;
using ::testing::ElementsAre;
using ::testing::Optional;

/// A boot through the sequencer with its loading bar, where every module but the forced-update
/// module reports at once; that one runs as shipped (its popup, its store link) over remote
/// configuration that is switched off, and asks for an update above any app version.
class UpdatePopupAutoplayTest : public testing_support::ShippedFrameworkTest {
protected:
    static constexpr const char* kGameScene = "UpdateTestGame";

    UpdatePopupAutoplayTest() {
        // Registrations are static, so scenes left by other code are dropped before the one small
        // game scene is registered.
        engine::SceneManager::ClearRegistrations();
        engine::SceneManager::Register(
            kGameScene, 1, [](engine::Scene&) { engine::SceneObject::Create("Game Root"); });
        // Builds a module that has nothing to start and calls back with Initialized as soon as it
        // is asked, so the sequencer passes it without waiting.
        const auto reporting = [](const char* name) {
            return StartupModule{.name = name,
                                 .touch = [] {},
                                 .start = [] {},
                                 .whenReady = [](const StartupModule::ReadyCallback& callback) {
                                     callback(InitializationResult::Initialized);
                                 }};
        };
        // The entries are matched by position, so their order must follow that of the modules in
        // StartupModules. The names passed in do not sort them.
        auto modules = StartupModules{
            reporting("Vigent"),  reporting("PlayerDataManager"), reporting("Dorvish"),
            reporting("PrivacyPolicy"), reporting("Nudget"), reporting("Holdra"),
            reporting("Tradwin"), reporting("Plaudo"), reporting("Requor"),
            reporting("DataUsageConsentManager"), reporting("Brisel"), reporting("Pellmor"),
            reporting("Kestrow"), reporting("Vibrator")};
        // Replaces the reporting entry with the real module, the only one here that can hold the
        // boot.
        modules.requor = StartupModule::Of<services::Requor>("Requor");
        GameInitializeManager::UseModules(std::move(modules));
        // Switched off before it is initialized, so no remote value takes the place of the
        // settings made below.
        services::Dorvish::Config()->SetEnabled(false);
        services::Dorvish::Instance().Initialize();
        services::Requor::Config()->minimumVersion = "999.0";
    }
    // The base goes first, so the registrations are cleared only after the framework has been
    // taken down.
    void TearDown() override {
        ShippedFrameworkTest::TearDown();
        engine::SceneManager::ClearRegistrations();
    }

    /// The boot scene's loading bar; it makes the sequencer, which starts at the next frames.
    void Boot(bool forced) {
        // The flag is set before the loading screen exists, because the sequencer reads the
        // module's settings once frames run.
        services::Requor::Config()->forceUpdate = forced;
        auto object = engine::SceneObject::Create("Loading Screen");
        bar = object->AddComponent<engine::Slider>();
        // The bar is handed over before the next frame, so the handler has it when the boot
        // begins.
        object->AddComponent<LoadingScreenHandler>()->loadingBar = bar;
    }
    UpdatePopupAutoplay Player() {
        // The callback refers to the fixture and not to the player, so the narration survives a
        // player that is only a temporary.
        return UpdatePopupAutoplay([this](const std::string& line) { lines.push_back(line); });
    }
    static InitializationResult RequorState() {
        return services::Requor::Instance().State().Value();
    }

    engine::Ref<engine::Slider> bar;
    std::vector<std::string> lines;
};

TEST_F(UpdatePopupAutoplayTest, TheSoftPopupIsLeftThroughItsSkipButton) {
    Boot(false);
    // No frame has run since Boot, so the visit itself has to run the engine until the popup opens
    // and is gone again.
    EXPECT_TRUE(Player().SkipSoftUpdate());
    EXPECT_THAT(lines, ElementsAre("soft update popup: skip"));
    EXPECT_EQ(RequorState(), InitializationResult::Initialized);
    EXPECT_FALSE(engine::SceneObject::FindObjectOfType<services::UpdateRequiredPopup>());
    // Leaving the popup has to release the boot as well, which shows in the game scene becoming
    // the active one.
    ASSERT_TRUE(Engine().RunUntil([] {
        return engine::SceneManager::Current().ActiveScene().Name() == kGameScene;
    }, 5.f)) << "the boot goes on to the game scene";
}

TEST_F(UpdatePopupAutoplayTest, TheForcedPopupOpensTheStoreAndHoldsTheBoot) {
    Boot(true);
    // An empty result means that the visit succeeded. A failed one returns its reason.
    EXPECT_EQ(Player().VisitForcedUpdate(), std::nullopt);
    EXPECT_THAT(engine::Application::OpenedUrls(),
                ElementsAre(services::Requor::Config()->playStoreLink));
    EXPECT_THAT(lines, ElementsAre("forced update popup: store",
                                   "forced update popup: the boot stays held"));
    // Opening the store is no answer to a forced update, so the module stays initializing and the
    // bar stays short of full.
    EXPECT_EQ(RequorState(), InitializationResult::Initializing);
    EXPECT_LT(bar->Value(), 1.f);
}

/// A visit that meets another popup than it expects, or none, fails with its reason.
struct WrongPopupRow {
    // The version asked for; with an empty one no popup opens, whether forced or not.
    const char* minimum;
    bool forced;
    /// Which visit: the soft one (its reason is narrated) or the forced one (returned).
    bool skip;
    const char* reason;
};

class UpdatePopupAutoplayFailureTest : public UpdatePopupAutoplayTest,
                                       public ::testing::WithParamInterface<WrongPopupRow> {};

TEST_P(UpdatePopupAutoplayFailureTest, FailsWithItsReason) {
    const auto& row = GetParam();
    // Overrides the "999.0" of the fixture's constructor and must come before Boot, after which
    // the module may read it.
    services::Requor::Config()->minimumVersion = row.minimum;
    Boot(row.forced);
    auto player = Player();
    // The two visits fail differently. The soft one returns false and narrates its reason after a
    // prefix, while the forced one returns the bare reason and narrates nothing.
    if (row.skip) {
        EXPECT_FALSE(player.SkipSoftUpdate());
        EXPECT_THAT(lines, ElementsAre(std::string("soft update popup: ") + row.reason));
    } else {
        EXPECT_THAT(player.VisitForcedUpdate(), Optional(std::string(row.reason)));
        EXPECT_THAT(lines, ::testing::IsEmpty());
    }
    // Holds for the row with the forced popup too: a visit that expected the soft one must not
    // press through to the store.
    EXPECT_THAT(engine::Application::OpenedUrls(), ::testing::IsEmpty());
}

// Each visit is met once by the other kind of popup and once by no popup, which gives the four
// rows.
INSTANTIATE_TEST_SUITE_P(
    Rows, UpdatePopupAutoplayFailureTest,
    ::testing::Values(WrongPopupRow{"999.0", true, true, "it opened forced"},
                      WrongPopupRow{"", false, true, "it did not open"},
                      WrongPopupRow{"999.0", false, false, "the update popup opened soft, not forced"},
                      WrongPopupRow{"", false, false, "the forced update popup did not open"}));

} // namespace
} // namespace game
