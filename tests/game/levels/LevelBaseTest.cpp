/*
 * Exercises the shared behaviour of levels through a test level that is already in play:
 * completion, the counter, audio cues, gathering of mechanics and the play screen. The base
 * fixture starts an order of two levels, subscribes to the completion and panel events and then
 * sets a time origin, so recorded times are seconds since the test began. The audio fixture moves
 * that origin after installing its own cues. The tests of mechanics call Initialize again, because
 * the level was initialised during the set-up, before they added their objects.
 */
#include "game/levels/LevelBase.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/audio/AudioDepot.h"
#include "game/core/audio/AudioManager.h"
#include "game/levels/mechanics/BottomSlots.h"
#include "game/levels/mechanics/MechanicPanel.h"
#include "game/levels/mechanics/UISlot.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "tests/support/LevelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::LevelTest;

/// A running test level, with the hub's completions and next-level panel events timed.
class LevelBaseTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        StartWithOrder({"LV_1", "JB_2"}, {"LV_10"});
        ASSERT_TRUE(RunUntilLevelPlays());
        level = CurrentTestLevel();
        completed_ = engine::ScopedSubscription(Hub().OnCompleteLevel, [this] { ++completions; });
        panel_ = engine::ScopedSubscription(Hub().OnShowNextLevelPanel, [this] {
            panelTimes.push_back(engine::Time::UnscaledElapsed() - origin);
        });
        typed_ = engine::ScopedSubscription(game::LevelBase::OnShowNextLevelPanelWithLevelType(),
                                            [this](game::LevelMode mode, float delay) {
                                                typedEvents.push_back({mode, delay});
                                            });
        origin = engine::Time::UnscaledElapsed();
    }
    void TearDown() override {
        completed_ = {};
        panel_ = {};
        typed_ = {};
        LevelTest::TearDown();
    }

    float Now() const { return engine::Time::UnscaledElapsed() - origin; }
    /// A drag placed directly under the level's mechanics container at local `y`.
    engine::Ref<game::Drag> AddDrag(const char* name, float y) {
        auto object = engine::SceneObject::Create(name, level->mechanics->GetTransform());
        // The x of 12 and z of 3 are there to be recognised: moving a drag to the slot row keeps
        // the one and zeroes the other.
        object->GetTransform()->SetLocalPosition({12.f, y, 3.f});
        return object->AddComponent<game::Drag>();
    }

    struct Typed {
        game::LevelMode mode;
        float delay;
    };
    engine::Ref<testing_support::TestTapLevel> level;
    int completions = 0;
    std::vector<float> panelTimes;
    std::vector<Typed> typedEvents;
    float origin = 0.f;

private:
    engine::ScopedSubscription completed_;
    engine::ScopedSubscription panel_;
    engine::ScopedSubscription typed_;
};

// Three frames at 60 a second, as events land on frames and not on the exact time.
constexpr float kFrameSlack = 0.05f;

TEST_F(LevelBaseTest, CompleteByTimeCompletesAtOnceAndRaisesThePanelAfterTheDelay) {
    auto drag = AddDrag("Drag_0", 0.f);
    drag->Enable();
    level->CompleteByTime(2.f);

    // No frame runs between the completion and these checks, so the steps below happen inside the
    // call. The panel event waits for the delay, while the typed event comes now and carries the
    // delay as a value.
    EXPECT_TRUE(level->IsLevelComplete());
    EXPECT_TRUE(Levels().IsLevelComplete);
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(typedEvents.size(), 1u);
    EXPECT_EQ(typedEvents[0].mode, game::LevelMode::Normal);
    EXPECT_FLOAT_EQ(typedEvents[0].delay, 2.f);
    EXPECT_FALSE(drag->IsEnabled) << "mechanics are disabled at once";
    EXPECT_EQ(Levels().LastPlayedLevelIndex(), 0) << "progress saved on completion";

    RunFor(1.9f);
    EXPECT_TRUE(panelTimes.empty());
    RunFor(0.2f);
    ASSERT_EQ(panelTimes.size(), 1u);
    EXPECT_NEAR(panelTimes[0], 2.f, kFrameSlack);
}

TEST_F(LevelBaseTest, ASecondCompletionRepeatsEveryStepAndTheLaterDelayDecides) {
    level->CompleteByTime(2.f);
    RunFor(1.f);
    level->CompleteByTime(3.f);
    EXPECT_EQ(completions, 2) << "no guard: the level completes again";
    EXPECT_EQ(typedEvents.size(), 2u);
    EXPECT_FLOAT_EQ(level->_currentDuration, 3.f);

    // Ends 6 s after the first call, past its own due time of 2 s and the replacement's 1 + 3 = 4
    // s, so a second panel would be recorded.
    RunFor(5.f);
    ASSERT_EQ(panelTimes.size(), 1u) << "one panel";
    EXPECT_NEAR(panelTimes[0], 4.f, kFrameSlack) << "at the later call's delay";
}

TEST_F(LevelBaseTest, NoPanelWhenTheLevelIsNoLongerInPlay) {
    level->CompleteByTime(2.f);
    Root().StreamingManager->ShowHomePage();
    RunFor(3.f);
    EXPECT_TRUE(panelTimes.empty());
}

TEST_F(LevelBaseTest, TheCounterFiresOnExactEqualityOnly) {
    int fired = 0;
    level->SetCounterForComplete([&fired] { ++fired; }, 3);
    std::vector<int> firedAfter;
    // With a maximum of 3 the action runs at step 3. Steps 4 and 5 leave the counter above it, so
    // neither the action nor IsCounterComplete reacts.
    for (int step = 1; step <= 5; ++step) {
        level->IncreaseCounter();
        level->CheckCounterForComplete();
        firedAfter.push_back(fired);
    }
    EXPECT_THAT(firedAfter, testing::ElementsAre(0, 0, 1, 1, 1));
    EXPECT_FALSE(level->IsCounterComplete());

    // Passing the maximum without a check in between never fires.
    level->ResetCounter();
    // Counts from 0 to 4 and checks once: 4 is not 3, so the action is missed. Code that counts
    // must therefore check after each increase.
    for (int step = 0; step < 4; ++step) level->IncreaseCounter();
    level->CheckCounterForComplete();
    EXPECT_EQ(fired, 1);

    // Without a completion action nothing runs.
    level->SetCounterForComplete(nullptr, 1);
    level->ResetCounter();
    level->IncreaseCounter();
    EXPECT_TRUE(level->IsCounterComplete());
    // Has no expectation of its own: it is enough that the call returns with no action set, though
    // the counter equals the maximum.
    level->CheckCounterForComplete();
}

class LevelBaseAudioTest : public LevelBaseTest {
protected:
    void SetUp() override {
        LevelBaseTest::SetUp();
        Root().AudioManager->AudioDepot->LevelAudioNames = {"Chime", "Door"};
        // Index picks the name in LevelAudioNames, and Frame is the wait in thirtieths of a
        // second: 90 gives 3 s, 15 gives 0.5 s.
        level->IndexTime = {{.Index = 0, .Frame = 90, .IsLooped = false},
                            {.Index = 1, .Frame = 15, .IsLooped = false}};
        engine::AudioRecorder::Current().Clear();
        origin = engine::Time::UnscaledElapsed();
    }
    std::vector<float> StartsOf(const char* clip) {
        std::vector<float> times;
        for (const auto& play : engine::AudioRecorder::Current().PlaysOf(clip))
            times.push_back(static_cast<float>(play.unscaledTime) - origin);
        return times;
    }
};

TEST_F(LevelBaseAudioTest, CuesWaitTheirFramesAtThirtyPerSecond) {
    // The manual call brings its own frame, 45 / 30 = 1.5 s, and ignores the cue's 90; the next
    // call uses the cue's 15.
    level->PlayLevelAudioManually(0, 45);
    level->PlayLevelAudio(1, false, 0.f);
    EXPECT_FLOAT_EQ(level->GetAudioTime(0).Time, 3.f);
    EXPECT_EQ(level->GetAudioTime(1).Index, 1);

    RunFor(2.f);
    const auto chime = StartsOf("Audios/Levels/Chime");
    ASSERT_EQ(chime.size(), 1u) << "frame 45 plays at 1.5 s, not at the cue's own frame 90";
    EXPECT_NEAR(chime[0], 1.5f, kFrameSlack);
    const auto door = StartsOf("Audios/Levels/Door");
    ASSERT_EQ(door.size(), 1u);
    EXPECT_NEAR(door[0], 0.5f, kFrameSlack);

    engine::AudioRecorder::Current().Clear();
    origin = engine::Time::UnscaledElapsed();
    level->PlayAllLevelAudios();
    RunFor(3.5f);
    ASSERT_EQ(StartsOf("Audios/Levels/Chime").size(), 1u);
    EXPECT_NEAR(StartsOf("Audios/Levels/Chime")[0], 3.f, kFrameSlack);
}

// The list has two cues, so positions 2, -1, 7 and 9 miss it, and the four calls give four log
// lines. GetAudioTime still returns a cue, with Index 0, which by itself looks like a valid one.
TEST_F(LevelBaseAudioTest, ACuePositionPastTheListIsLoggedAndPlaysNothing) {
    level->PlayLevelAudio(2, false, 0.f);
    level->PlayLevelAudioManually(-1, 0);
    level->StartLoopingLevelAudio(7, 0);
    const auto empty = level->GetAudioTime(9);
    RunFor(1.f);
    EXPECT_TRUE(engine::AudioRecorder::Current().Plays().empty());
    EXPECT_EQ(empty.Index, 0);
    EXPECT_EQ(Log().Count("has no audio cue at position"), 4);
}

TEST_F(LevelBaseTest, DragsParkedBelowMinus700MoveOntoTheSlotRow) {
    const auto& slots = Ui().MechanicPanel->BottomSlots->Slots;
    ASSERT_FALSE(slots.empty());
    const float slotY = slots[0]->InitialPos.y;
    // If the slot row lay at the drag's own height, a move could not be told from no move.
    ASSERT_NE(slotY, -700.5f);
    auto exact = AddDrag("AtTheLine", -700.f);
    auto below = AddDrag("Below", -700.5f);
    level->Initialize(game::GameManager::Instance);

    // The condition is strictly below -700: a drag exactly on the line stays where it is.
    EXPECT_EQ(exact->GetSceneObject()->GetTransform()->LocalPosition().y, -700.f);
    const auto moved = below->GetSceneObject()->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(moved.x, 12.f);
    EXPECT_FLOAT_EQ(moved.y, slotY);
    EXPECT_FLOAT_EQ(moved.z, 0.f);
}

TEST_F(LevelBaseTest, InitializeGathersMechanicsUnlessTriggersAreIgnored) {
    const auto art = level->GetSceneObject()->GetTransform()->GetChild(0);
    auto stray = engine::SceneObject::Create("Stray", art)->AddComponent<game::Drag>();
    level->CounterCurrentLevel = 5;

    // The ignoring case runs first, because gathering moves the stray drag from the art to the
    // mechanics container and resets the counter.
    level->ignoreTriggers = true;
    level->Initialize(game::GameManager::Instance);
    EXPECT_EQ(level->CounterCurrentLevel, 5);
    EXPECT_TRUE(stray->GetSceneObject()->GetTransform()->Parent() == art);

    level->ignoreTriggers = false;
    level->Initialize(game::GameManager::Instance);
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    EXPECT_TRUE(stray->GetSceneObject()->GetTransform()->Parent() ==
                level->mechanics->GetTransform());
    EXPECT_TRUE(level->MechanicPanel == Ui().MechanicPanel);
}

/// A script whose play screen does nothing, as many levels write it.
class QuietPlayScreenLevel : public game::LevelBase {
public:
    void PlayScreen() override {}
};

TEST_F(LevelBaseTest, OnlyTheBasePlayScreenRestartsSkeleton0) {
    const auto skeleton = level->Skeleton_0;
    ASSERT_TRUE(skeleton);
    auto quiet = engine::SceneObject::Create("Quiet")->AddComponent<QuietPlayScreenLevel>();
    quiet->Skeleton_0 = skeleton;
    RunFor(0.5f);
    const float played = skeleton->CurrentEntry()->TrackTime();
    ASSERT_GT(played, 0.4f);

    // The quiet level comes first: both scripts share one skeleton, and the base play screen sets
    // its track back to 0. More than 0.4 s played makes an untouched track distinct from a
    // restarted one.
    quiet->ForcePlayScreen();
    EXPECT_FLOAT_EQ(skeleton->CurrentEntry()->TrackTime(), played);
    EXPECT_FLOAT_EQ(skeleton->TimeScale(), 1.f);

    level->ForcePlayScreen();
    EXPECT_FLOAT_EQ(skeleton->CurrentEntry()->TrackTime(), 0.f);
}

TEST_F(LevelBaseTest, SetMechanicObjectFindsTheContainerOrLogsTheLevel) {
    level->mechanics = {};
    level->SetMechanicObject();
    EXPECT_EQ(level->mechanics->Name(), "Mechanics");

    level->mechanics->SetName("Other");
    // The renamed container is no longer found; the old reference is cleared and not kept, and the
    // log names the level's object.
    level->SetMechanicObject();
    EXPECT_FALSE(level->mechanics);
    EXPECT_EQ(Log().Count("Level_LV_1 -- null"), 1);
}

} // namespace
