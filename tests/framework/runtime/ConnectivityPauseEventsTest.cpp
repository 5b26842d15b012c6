#include "engine/application/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/StartupHooks.h"
#include "framework/core/ArgumentNullError.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/PauseStateManager.h"
#include "framework/runtime/RuntimeStartup.h"
#include "framework/text/TextValue.h"
#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>

namespace {

using engine::Application;
using engine::NetworkReachability;
using framework::GlobalEventsManager;
using framework::InternetConnectionManager;
using framework::PauseStateManager;
using testing::ElementsAre;

class RuntimeManagersTest : public framework_testing::FrameworkTest {
protected:
    void TearDown() override {
        engine::StartupHooks::Clear();
        engine::SceneManager::ClearRegistrations();
        FrameworkTest::TearDown();
    }
    /// Boots the engine with the framework's hooks and one empty first scene.
    void Boot() {
        engine::StartupHooks::Clear();
        engine::SceneManager::ClearRegistrations();
        engine::SceneManager::Register("First", 0, [](engine::Scene&) {});
        framework::RuntimeStartup::RegisterHooks();
        Engine().Boot("First");
        Frame();
        GlobalEventsManager::Save().Subscribe([this] { ++saves; });
    }
    int saves = 0;
};

TEST_F(RuntimeManagersTest, PollAnnouncesTheFirstValueThenOnlyChangesEveryTwoSeconds) {
    std::vector<std::string> changes;
    InternetConnectionManager::NetworkReachabilityChanged().Subscribe(
        [&](NetworkReachability r) { changes.push_back(framework::EnumName(r)); });
    ASSERT_TRUE(InternetConnectionManager::Instance());
    // Polls at 0, 2 and 4 s (each wait starts at the frame that ended the previous one).
    RunFor(4.5f);
    EXPECT_THAT(changes, ElementsAre("ReachableViaLocalAreaNetwork"));

    Application::SetInternetReachability(NetworkReachability::NotReachable);
    RunFor(1.4f);
    EXPECT_EQ(InternetConnectionManager::NetworkReachability(),
              NetworkReachability::ReachableViaLocalAreaNetwork);
    RunFor(0.4f);
    EXPECT_EQ(InternetConnectionManager::NetworkReachability(), NetworkReachability::NotReachable);
    EXPECT_THAT(changes, ElementsAre("ReachableViaLocalAreaNetwork", "NotReachable"));
    EXPECT_THAT(Lines("[InternetConnectionManager]"),
                ElementsAre(Plain("Internet Reachability changed to: ReachableViaLocalAreaNetwork"),
                            Plain("Internet Reachability changed to: NotReachable")));
    EXPECT_EQ(Lines("[InternetConnectionManager]").back().back(), ']') << "no trailing blank";
    // The by-scene-object form points the line at the manager's object.
    const auto entry = Entries("[InternetConnectionManager]").back();
    ASSERT_TRUE(entry.context.has_value());
    EXPECT_EQ(entry.context->path, "[InternetConnectionManager]");
}

TEST_F(RuntimeManagersTest, AReadBeforeTheFirstPollKeepsTheDeviceValueSilently) {
    std::vector<NetworkReachability> changes;
    InternetConnectionManager::NetworkReachabilityChanged().Subscribe(
        [&](NetworkReachability r) { changes.push_back(r); });
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(InternetConnectionManager::NetworkReachability(),
              NetworkReachability::ReachableViaCarrierDataNetwork);
    InternetConnectionManager::Instance();
    RunFor(3.f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(RuntimeManagersTest, FocusAndPauseMapToOnePausedStateAndEachChangeSaves) {
    Boot();
    struct Step {
        const char* name;
        std::function<void(engine::Engine&)> act;
        bool paused;
        int saves;
    };
    const std::vector<Step> steps{
        {"lose focus", [](auto& e) { e.SetApplicationFocused(false); }, true, 1},
        {"pause while paused", [](auto& e) { e.SetApplicationPaused(true); }, true, 1},
        {"regain focus", [](auto& e) { e.SetApplicationFocused(true); }, false, 2},
        {"pause", [](auto& e) { e.SetApplicationPaused(true); }, true, 3},
        {"resume", [](auto& e) { e.SetApplicationPaused(false); }, false, 4},
        {"getter says not paused",
         [](auto& e) {
             PauseStateManager::Instance()->SetExternalPauseStateGetter([] { return false; });
             e.SetApplicationFocused(false);
         },
         false, 4},
    };
    EXPECT_EQ(saves, 0);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(Engine());
        EXPECT_EQ(PauseStateManager::Paused().Value(), step.paused);
        EXPECT_EQ(saves, step.saves);
    }
}

TEST_F(RuntimeManagersTest, ANullPauseGetterIsMisuse) {
    auto manager = PauseStateManager::Instance();
    try {
        manager->SetExternalPauseStateGetter(nullptr);
        FAIL() << "no error";
    } catch (const framework::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "externalPauseStateGetter");
        EXPECT_THAT(error.what(),
                    testing::HasSubstr("You cannot set a null external pause state getter"));
    }
}

TEST_F(RuntimeManagersTest, BootMakesThePersistentManagersAndQuittingSaves) {
    Boot();
    auto object = engine::SceneObject::Find(GlobalEventsManager::kObjectName);
    ASSERT_TRUE(object);
    EXPECT_EQ(GlobalEventsManager::Instance()->GetSceneObject(), object);
    EXPECT_FALSE(engine::SceneObject::Find("[GlobalEventsManager]"));
    EXPECT_TRUE(engine::SceneObject::Find("[InternetConnectionManager]"));
    EXPECT_TRUE(engine::SceneObject::Find("[PauseStateManager]"));

    Application::Quit();
    Frame();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(GlobalEventsManager::IsShuttingDown());
}

TEST_F(RuntimeManagersTest, BackKeySendsTheActiveUiName) {
    Boot();
    std::vector<std::string> signals;
    GlobalEventsManager::OnSystemBackButtonClickedOnAndroid().Subscribe(
        [&](const std::optional<std::string>& name) {
            signals.push_back(name.value_or("(none)"));
        });
    Application::PressBackKey();
    Frame();
    Frame();
    GlobalEventsManager::SetActiveUI("PrivacyPolicyView");
    Application::PressBackKey();
    Frame();
    Frame();
    GlobalEventsManager::SetActiveUI(std::nullopt);
    EXPECT_EQ(GlobalEventsManager::ActiveUI(), std::nullopt);
    EXPECT_THAT(signals, ElementsAre("(none)", "PrivacyPolicyView"));
    EXPECT_THAT(Lines(GlobalEventsManager::kObjectName),
                ElementsAre(Plain("Sending closing signal for "),
                            Plain("Active UI is PrivacyPolicyView"),
                            Plain("Sending closing signal for PrivacyPolicyView"),
                            Plain("There is no active UI.")));
}

} // namespace
