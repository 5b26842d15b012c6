/*
 * Runs the start-up sequencer over fourteen fake modules and checks the order they start in, how
 * steps are counted and when the game scene is activated. A test first sets up the fakes and the
 * configuration, then calls Boot, which hands the modules over and subscribes to the sequencer's
 * events, and then lets simulated time run. The fakes and the event handlers write to one shared
 * trace, so a single list shows how starts, progress and activation interleave. A fake that never
 * reports shows which modules wait for it.
 */
#include "game/startup/GameInitializeManager.h"

#include "engine/application/Application.h"
#include "engine/extras/console/DebugConsole.h"
#include "engine/native/NativeBridge.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/adid/AdIdUtility.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "game/services/testers/TesterAccess.h"
#include "game/startup/GameConfig.h"
#include "game/startup/PlayerDataManager.h"
#include "game/startup/utilities/PlayerData.h"
#include "tests/support/AdvertisingIdScript.h"
#include "tests/support/ShippedFrameworkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using framework::InitializationResult;

/// A module that the test starts, answers or holds.
struct FakeStartupModule {
    std::string name;
    // Points at the fixture's trace, which the module does not own; it must be set before Start,
    // which writes through it.
    std::vector<std::string>* trace = nullptr;
    /// False: the module never reports.
    bool reports = true;
    InitializationResult result = InitializationResult::Initialized;
    bool started = false;
    // Callbacks that came before the answer; those of a silent module stay here uncalled.
    std::vector<StartupModule::ReadyCallback> waiting;

    // Writes its line before it answers, so the trace shows a start ahead of the progress it leads
    // to. The callbacks are moved out first: one of them may register another, which would
    // otherwise change the list during the loop. Such a late one is answered at once, because the
    // module already counts as started.
    void Start() {
        started = true;
        trace->push_back("start " + name);
        if (!reports) return;
        auto callbacks = std::move(waiting);
        for (auto& callback : callbacks) callback(result);
    }
    // Answers within the call once the module has started and reports; otherwise the callback is
    // kept for Start.
    void WhenReady(StartupModule::ReadyCallback callback) {
        if (started && reports) {
            callback(result);
        } else {
            waiting.push_back(std::move(callback));
        }
    }
};

/// The sequencer in a boot scene, over fake modules, loading a small game scene at index 1.
class GameInitializeManagerTest : public testing_support::ShippedFrameworkTest {
protected:
    static constexpr const char* kGameScene = "SequencerTestGame";

    GameInitializeManagerTest() {
        // Leaves the test's own scene as the one registered, so index 1 is the sole valid build
        // index.
        engine::SceneManager::ClearRegistrations();
        engine::SceneManager::Register(
            kGameScene, 1, [](engine::Scene&) { engine::SceneObject::Create("Game Root"); });
        // These names have to match the ones in Boot: Entry looks them up with at(), which throws
        // for an unknown name.
        const char* names[] = {
            "Vigent", "PlayerDataManager", "Dorvish", "PrivacyPolicy", "Nudget",
            "Holdra", "Tradwin",           "Plaudo",  "Requor",        "DataUsageConsentManager",
            "Brisel", "Pellmor",           "Kestrow", "Vibrator"};
        for (const char* name : names) {
            auto& module = modules_[name];
            module.name = name;
            module.trace = &trace_;
        }
    }
    void TearDown() override {
        ShippedFrameworkTest::TearDown();
        engine::SceneManager::ClearRegistrations();
    }

    FakeStartupModule& Module(const std::string& name) { return modules_.at(name); }
    // The tests change the returned object before Boot and rely on the sequencer seeing those
    // changes.
    std::shared_ptr<GameConfig> Config() { return GameConfig::Load(); }

    // The functions hold a pointer to the fake in the map, not a copy, so a test can still read or
    // change it through Module. Elements of a std::map do not move, so the pointer stays good as
    // long as the fixture lives.
    StartupModule Entry(const std::string& name) {
        auto* fake = &modules_.at(name);
        return {.name = name,
                .touch = [] {},
                .start = [fake] { fake->Start(); },
                .whenReady =
                    [fake](StartupModule::ReadyCallback callback) {
                        fake->WhenReady(std::move(callback));
                    }};
    }

    /// Hands the fakes to the sequencer and puts it in the scene; it starts at the next frame.
    void Boot() {
        // The modules are handed over before the sequencer's instance is asked for.
        GameInitializeManager::UseModules(
            {.vigent = Entry("Vigent"),
             .playerDataManager = Entry("PlayerDataManager"),
             .dorvish = Entry("Dorvish"),
             .privacyPolicy = Entry("PrivacyPolicy"),
             .nudget = Entry("Nudget"),
             .holdra = Entry("Holdra"),
             .tradwin = Entry("Tradwin"),
             .plaudo = Entry("Plaudo"),
             .requor = Entry("Requor"),
             .dataUsageConsentManager = Entry("DataUsageConsentManager"),
             .brisel = Entry("Brisel"),
             .pellmor = Entry("Pellmor"),
             .kestrow = Entry("Kestrow"),
             .vibrator = Entry("Vibrator")});
        sequencer_ = GameInitializeManager::Instance();
        ASSERT_TRUE(sequencer_);
        auto& sequencer = *sequencer_;
        // Subscribed before any frame runs, so the first start and the first progress value are in
        // the trace.
        sequencer.InitializationProgressChanged.Subscribe([this](float value) {
            char text[32];
            // Four decimals turn the fractions into text that can be compared exactly: 1 of 15
            // steps becomes 0.0667.
            std::snprintf(text, sizeof text, "progress %.4f", value);
            trace_.push_back(text);
        });
        sequencer.InitializationFinished.Subscribe([this] { trace_.push_back("finished"); });
        // The frame rate is read inside the callback, so the trace shows the value in force at the
        // moment of readiness.
        sequencer.WhenReady([this](InitializationResult result) {
            trace_.push_back("ready " + framework::EnumName(result) + ", frame rate " +
                             std::to_string(engine::Application::TargetFrameRate()));
        });
        engine::SceneManager::Current().ActiveSceneChanged().Subscribe(
            [this](const std::shared_ptr<engine::Scene>&,
                   const std::shared_ptr<engine::Scene>& now) {
                trace_.push_back("active " + (now ? now->Name() : std::string("none")));
            });
    }

    bool GameSceneActive() {
        return engine::SceneManager::Current().ActiveScene().Name() == kGameScene;
    }
    // The map is walked in name order, so the result is alphabetical whatever the start order was;
    // expected lists must be sorted the same way.
    std::vector<std::string> Started() const {
        std::vector<std::string> started;
        for (const auto& [name, module] : modules_) {
            if (module.started) started.push_back(name);
        }
        return started;
    }

    std::vector<std::string> trace_;
    std::map<std::string, FakeStartupModule> modules_;
    // Empty until Boot has run.
    engine::Ref<GameInitializeManager> sequencer_;
};

TEST_F(GameInitializeManagerTest, BootsInDependencyOrderAndActivatesOnceEveryStepIsDone) {
    Boot();
    RunFor(1.f);
    // The fakes answer as soon as they start, so a module's progress line follows its start line
    // directly. There are 15 steps, the 14 modules and the scene load: after the last module the
    // value is 14 / 15 = 0.9333, and with the scene load at 0.9 it is 14.9 / 15 = 0.9933. The
    // first value is reported twice, and the list pins that as well. The scene becomes active only
    // after the ready callbacks.
    const std::vector<std::string> golden = {
        "start Vigent",
        "progress 0.0667",
        "progress 0.0667",
        "start PlayerDataManager",
        "progress 0.1333",
        "start Holdra",
        "progress 0.2000",
        "start Tradwin",
        "progress 0.2667",
        "start Plaudo",
        "progress 0.3333",
        "start Vibrator",
        "progress 0.4000",
        "start PrivacyPolicy",
        "progress 0.4667",
        "start DataUsageConsentManager",
        "progress 0.5333",
        "start Pellmor",
        "progress 0.6000",
        "start Dorvish",
        "progress 0.6667",
        "start Requor",
        "progress 0.7333",
        "start Nudget",
        "progress 0.8000",
        "start Brisel",
        "progress 0.8667",
        "start Kestrow",
        "progress 0.9333",
        "progress 0.9933",
        "finished",
        "ready Initialized, frame rate 120",
        "active SequencerTestGame",
    };
    EXPECT_EQ(trace_, golden);
    // Counts the module steps; the scene load is the fifteenth in the total but not part of this
    // number.
    EXPECT_EQ(GameInitializeManager::InitializationProgress(), 14);
    EXPECT_EQ(sequencer_->TotalSteps(), 15);
    EXPECT_TRUE(GameSceneActive());
    EXPECT_TRUE(sequencer_) << "the sequencer outlives the boot scene";
}

// What is expected when one module stays silent. In each row the steps are one fewer than the
// modules started, as all but the silent one report.
struct HoldingRow {
    const char* module;
    /// The modules started, by name.
    std::vector<std::string> started;
    int steps;
};

std::vector<HoldingRow> HoldingRows() {
    // Sorted by name, because the lists cut from it are compared with Started(), which has that
    // order.
    const std::vector<std::string> all = {"Brisel",
                                          "DataUsageConsentManager",
                                          "Dorvish",
                                          "Holdra",
                                          "Kestrow",
                                          "Nudget",
                                          "Pellmor",
                                          "Plaudo",
                                          "PlayerDataManager",
                                          "PrivacyPolicy",
                                          "Requor",
                                          "Tradwin",
                                          "Vibrator",
                                          "Vigent"};
    // Filters the full list and so keeps its order; a name that is not in the full list would be
    // dropped without notice.
    const auto only = [&all](const std::set<std::string>& started) {
        std::vector<std::string> names;
        for (const auto& name : all) {
            if (started.contains(name)) names.push_back(name);
        }
        return names;
    };
    const auto allBut = [&all](const std::string& left) {
        std::vector<std::string> names;
        for (const auto& name : all) {
            if (name != left) names.push_back(name);
        }
        return names;
    };
    // The seven modules that have started by the time the privacy policy is asked. None of the
    // others starts while the policy is silent.
    const std::set<std::string> branches = {
        "Vigent", "PlayerDataManager", "Holdra", "Tradwin", "Plaudo", "Vibrator", "PrivacyPolicy"};
    // Takes the set by value because it merges the common seven into it.
    const auto branchesAnd = [&](std::set<std::string> more) {
        more.insert(branches.begin(), branches.end());
        return only(more);
    };
    // Read as a dependency table: a module absent from a row waits, directly or through others,
    // for the row's silent module. Holdra holds back Tradwin alone and Pellmor holds back Kestrow
    // alone, while a silent Dorvish stops Requor, Nudget, Brisel and Kestrow. Rows with the full
    // list are modules that no other module waits for, yet they still keep the game scene from
    // activating.
    return {
        {"Vigent", only({"Vigent"}), 0},
        {"PlayerDataManager", only({"Vigent", "PlayerDataManager"}), 1},
        {"PrivacyPolicy", branchesAnd({}), 6},
        {"DataUsageConsentManager", branchesAnd({"DataUsageConsentManager"}), 7},
        {"Dorvish", branchesAnd({"DataUsageConsentManager", "Pellmor", "Dorvish"}), 9},
        {"Requor", branchesAnd({"DataUsageConsentManager", "Pellmor", "Dorvish", "Requor"}), 10},
        {"Pellmor", allBut("Kestrow"), 12},
        {"Holdra", allBut("Tradwin"), 12},
        {"Tradwin", all, 13},
        {"Plaudo", all, 13},
        {"Vibrator", all, 13},
        {"Nudget", all, 13},
        {"Brisel", all, 13},
        {"Kestrow", all, 13},
    };
}

class GameInitializeManagerHoldingTest : public GameInitializeManagerTest,
                                         public testing::WithParamInterface<HoldingRow> {};

TEST_P(GameInitializeManagerHoldingTest, HoldsEveryStepChainedBehindIt) {
    const auto& row = GetParam();
    // Must be set before Boot, since a fake answers in the same call that starts it.
    Module(row.module).reports = false;
    Boot();
    RunFor(5.f);
    EXPECT_EQ(Started(), row.started);
    EXPECT_EQ(GameInitializeManager::InitializationProgress(), row.steps);
    EXPECT_FALSE(sequencer_->IsReady());
    EXPECT_FALSE(GameSceneActive());
    // Start-up telemetry holds the scene load too.
    EXPECT_NEAR(GameInitializeManager::SceneLoadingProgress(),
                std::string(row.module) == "Vigent" ? 0.f : 0.9f, 1e-6f);
}

// The module name becomes the end of the test name, so it has to be unique among the rows and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Modules, GameInitializeManagerHoldingTest,
                         testing::ValuesIn(HoldingRows()),
                         [](const testing::TestParamInfo<HoldingRow>& row) {
                             return std::string(row.param.module);
                         });

TEST_F(GameInitializeManagerTest, CustomProcessesEachCountOnceAndHoldTheActivation) {
    Config()->CustomProcesses = {"A", "B"};
    Boot();
    RunFor(1.f);
    // The usual 15 steps and one for each of the two processes.
    EXPECT_EQ(sequencer_->TotalSteps(), 17);
    EXPECT_EQ(Log().Count("Custom Process Status:\nA-Waiting\nB-Waiting"), 1);
    // Three reports move the count by one, from 14 to 15: the second "A" is a repeat and the last
    // name is not configured. "B" is still open, so the scene waits.
    sequencer_->OnCustomProcessInitializationCompleted("A");
    sequencer_->OnCustomProcessInitializationCompleted("A");
    sequencer_->OnCustomProcessInitializationCompleted("never configured");
    RunFor(1.f);
    EXPECT_EQ(GameInitializeManager::InitializationProgress(), 15);
    EXPECT_FALSE(GameSceneActive());
    // The 2 passed here does not count as two steps: the total goes from 15 to 16.
    sequencer_->OnCustomProcessInitializationCompleted("B", InitializationResult::Initialized, 2);
    RunFor(1.f);
    EXPECT_TRUE(GameSceneActive());
    EXPECT_EQ(GameInitializeManager::InitializationProgress(), 16);
}

TEST_F(GameInitializeManagerTest, FailedModulesCountLikeReadyOnes) {
    Module("PrivacyPolicy").result = InitializationResult::FailedToInitialize;
    Module("Dorvish").result = InitializationResult::FailedToInitialize;
    Boot();
    RunFor(1.f);
    // This module waits for the privacy policy, so its start shows that a failure releases the
    // chain like a success.
    EXPECT_TRUE(Module("DataUsageConsentManager").started);
    EXPECT_TRUE(GameSceneActive());
    EXPECT_EQ(GameInitializeManager::InitializationProgress(), 14);
}

TEST_F(GameInitializeManagerTest, ANonEssentialAdModuleDoesNotHoldTheGame) {
    // By default a silent Kestrow holds the scene, as its row in the holding table shows; this
    // setting alone lifts that.
    Config()->IsKestrowInitializationEssential = false;
    Module("Kestrow").reports = false;
    Boot();
    RunFor(1.f);
    EXPECT_TRUE(Module("Kestrow").started);
    EXPECT_TRUE(GameSceneActive());
}

TEST_F(GameInitializeManagerTest, NotificationsNeedingTheInternetAreSkippedOffline) {
    Config()->IsInternetRequiredForNudget = true;
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Boot();
    RunFor(1.f);
    // The module is not even started, so no report can come from it, and the scene would stay
    // inactive if its step were still awaited.
    EXPECT_FALSE(Module("Nudget").started);
    EXPECT_TRUE(GameSceneActive()) << "its step counts at once";
}

TEST_F(GameInitializeManagerTest, ARemoteSceneIndexOfNoSceneFallsBackToTheDefaultOne) {
    // The fixture registers a scene at index 1 and nowhere else, so 7 has no scene.
    Config()->sceneId = 7;
    Boot();
    RunFor(1.f);
    EXPECT_TRUE(GameSceneActive());
    EXPECT_EQ(Log().Count("No scene has the build index 7; loading the game scene 1."), 1);
}

TEST_F(GameInitializeManagerTest, TheFirstSessionIsDecidedByThePlayerDataStore) {
    std::vector<std::string> answers;
    // Registered without a boot: the question waits until the store is initialised and is then
    // answered within that call, with no frame in between.
    GameInitializeManager::WhenFirstSessionDecided(
        [&](bool firstOrUpdated, bool updated, const std::string& previous) {
            answers.push_back(std::to_string(firstOrUpdated) + std::to_string(updated) + previous);
        });
    EXPECT_TRUE(answers.empty());
    PlayerDataManager::Instance().Initialize();
    // The flags print as digits: 1 for first or updated, 0 for updated, followed by a previous
    // version that is blank on a first session.
    EXPECT_THAT(answers, testing::ElementsAre("10"));
}

// One advertising id, whether it makes the device a tester's, and the log line that must appear
// exactly once.
struct TesterRow {
    const char* name;
    const char* id;
    bool tester;
    const char* line;
};

class GameInitializeManagerTesterTest : public GameInitializeManagerTest,
                                        public testing::WithParamInterface<TesterRow> {};

TEST_P(GameInitializeManagerTesterTest, TheCheckAfterRemoteConfigurationOpensTheDebugConsole) {
    const auto& row = GetParam();
    Config()->OpenDebugMenuOnTestDevices = true;
    Config()->TestDeviceIds = {"tester-1"};
    // The dispatcher has to exist before the id is scripted and the boot begins.
    ASSERT_TRUE(framework::MainThreadDispatcher::Instance());
    // Scripted before Boot, because the check asks for the id while the boot is running.
    testing_support::ScriptAdvertisingId(row.id);
    Boot();
    RunFor(1.f);
    EXPECT_EQ(GameInitializeManager::IsAdTestUser(), row.tester);
    EXPECT_EQ(TesterAccess::IsTesterDevice(), row.tester) << "the testers' tools follow the check";
    EXPECT_EQ(engine::DebugConsole::Current().IsSetUp(), row.tester);
    EXPECT_EQ(Log().Count(row.line), 1);
}

// Covers an id in the list, an id outside it and no id, each with a log line of its own.
INSTANTIATE_TEST_SUITE_P(
    Ids, GameInitializeManagerTesterTest,
    testing::Values(TesterRow{"Tester", "tester-1", true,
                              "Ad Id is in the testers list. Opening debug panel."},
                    TesterRow{"OtherDevice", "tester-2", false, "Ad Id isn't in the testers list."},
                    TesterRow{"NoId", "", false, "Ad ID is invalid."}),
    [](const testing::TestParamInfo<TesterRow>& row) { return std::string(row.param.name); });

TEST_F(GameInitializeManagerTest, QuittingEndsTheFirstSessionInMemory) {
    Boot();
    // The boot's player data module is a fake, so the real store is initialised here to have a
    // first session that can end.
    PlayerDataManager::Instance().Initialize();
    ASSERT_TRUE(GameUtilities::PlayerData::FirstSession());
    sequencer_->MarkShuttingDown();
    EXPECT_FALSE(GameUtilities::PlayerData::FirstSession());
}

} // namespace
} // namespace game
