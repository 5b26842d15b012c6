#include "game/startup/LoadingScreenHandler.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Slider.h"
#include "game/startup/GameInitializeManager.h"
#include "tests/support/ShippedFrameworkFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// The loading bar fed progress values by hand; the sequencer it makes drives modules that
/// never report.
class LoadingScreenHandlerTest : public testing_support::ShippedFrameworkTest {
protected:
    LoadingScreenHandlerTest() {
        const auto silent = [](const char* name) {
            return StartupModule{.name = name,
                                 .touch = [] {},
                                 .start = [] {},
                                 .whenReady = [](const StartupModule::ReadyCallback&) {}};
        };
        GameInitializeManager::UseModules(
            {silent("Vigent"), silent("PlayerDataManager"), silent("Dorvish"),
             silent("PrivacyPolicy"), silent("Nudget"), silent("Holdra"), silent("Tradwin"),
             silent("Plaudo"), silent("Requor"), silent("DataUsageConsentManager"),
             silent("Brisel"), silent("Pellmor"), silent("Kestrow"), silent("Vibrator")});
        auto object = engine::SceneObject::Create("Loading Screen");
        bar_ = object->AddComponent<engine::Slider>();
        object->AddComponent<LoadingScreenHandler>()->loadingBar = bar_;
        Frame();
    }

    engine::Ref<engine::Slider> bar_;
};

TEST_F(LoadingScreenHandlerTest, TheBarFollowsEachValueAndLetsGoAtFull) {
    auto sequencer = GameInitializeManager::Instance();
    ASSERT_TRUE(sequencer) << "the bar makes the sequencer";
    ASSERT_EQ(sequencer->InitializationProgressChanged.Count(), 1u);
    sequencer->InitializationProgressChanged.Raise((0.5f + 10.f) / 15.f);
    RunFor(0.1f);
    EXPECT_NEAR(bar_->Value(), 0.35f, 0.05f) << "halfway through 0.2 s towards 0.7";
    sequencer->InitializationProgressChanged.Raise(0.8f);
    RunFor(0.21f);
    EXPECT_FLOAT_EQ(bar_->Value(), 0.8f) << "the running tween was replaced";
    sequencer->InitializationProgressChanged.Raise(1.f);
    EXPECT_TRUE(sequencer->InitializationProgressChanged.Empty());
}

} // namespace
} // namespace game
