#include "game/core/tools/SkeletonTools.h"

#include "engine/object/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/Time.h"
#include "tests/game/core/tools/ToolsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

/// A level skeleton whose animations are addressed by index: 0 idle (1 s), 1 success (2.5 s),
/// 2 shake (0.5 s), 3 open (1.5 s), 4 close (2 s).
class SkeletonToolsTest : public tools_testing::ToolsTest {
protected:
    SkeletonToolsTest() {
        object = engine::SceneObject::Create("Skeleton_0");
        skeleton = object->AddComponent<engine::Skeleton>(
            engine::SkeletonDefinition{.data = {.animations = {{"idle", 1.f},
                                                               {"success", 2.5f},
                                                               {"shake", 0.5f},
                                                               {"open", 1.5f},
                                                               {"close", 2.f}},
                                                .slots = {{"hat", "hat_plain"}},
                                                .defaultMix = 0.2f},
                                       .loop = true});
    }

    std::string Current() const {
        auto entry = skeleton->CurrentEntry(0);
        return entry ? entry->AnimationName() : "";
    }
    int Index() const { return SkeletonTools::GetCurrentAnimationIndex(skeleton); }
    /// Runs until `seconds` after the start of the test's timeline.
    void RunUntil(float seconds) {
        RunFor(seconds - elapsed);
        elapsed = seconds;
    }

    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::Skeleton> skeleton;
    float elapsed = 0.f;
};

TEST_F(SkeletonToolsTest, SwitchAddressesAnimationsByAuthoredIndex) {
    struct Row {
        int index;
        bool loop;
        const char* name;
    };
    const Row rows[] = {
        {1, false, "success"}, {4, true, "close"}, {0, false, "idle"}, {3, true, "open"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        SkeletonTools::Switch(skeleton, row.index, row.loop);
        EXPECT_EQ(Current(), row.name);
        EXPECT_EQ(skeleton->CurrentEntry()->Loop(), row.loop);
        EXPECT_EQ(Index(), row.index);
    }
    SkeletonTools::Switch(skeleton);
    EXPECT_EQ(Current(), "success") << "the default index is 1";
    EXPECT_FALSE(skeleton->CurrentEntry()->Loop());
}

TEST_F(SkeletonToolsTest, SwitchShowsAndRunsAHiddenPausedSkeleton) {
    object->SetActive(false);
    SkeletonTools::Pause(skeleton);
    ASSERT_FLOAT_EQ(skeleton->TimeScale(), 0.f);

    SkeletonTools::Switch(skeleton, 2);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(skeleton->TimeScale(), 1.f);
    EXPECT_EQ(Current(), "shake");
    RunFor(0.25f);
    EXPECT_NEAR(skeleton->CurrentEntry()->TrackTime(), 0.25f, 0.02f);
}

TEST_F(SkeletonToolsTest, SwitchMixesFromTheRestartedPoseUnlessMixingIsOff) {
    RunFor(0.5f);
    auto previous = skeleton->CurrentEntry();
    SkeletonTools::Switch(skeleton, 1);
    EXPECT_FLOAT_EQ(skeleton->CurrentEntry()->MixDuration(), 0.2f);
    EXPECT_EQ(previous->TrackTime(), 0.f) << "the previous animation is reset to its first pose";

    SkeletonTools::Switch(skeleton, 3, false, false);
    EXPECT_EQ(Current(), "open");
    EXPECT_EQ(skeleton->CurrentEntry()->MixDuration(), 0.f) << "an instant cut";
    EXPECT_EQ(skeleton->CurrentEntry()->TrackTime(), 0.f);
}

TEST_F(SkeletonToolsTest, PlaySetTimeAndPauseDriveTheCurrentAnimation) {
    SkeletonTools::Switch(skeleton, 3);
    RunFor(0.5f);
    SkeletonTools::SetTime(skeleton, 1.f, false);
    EXPECT_FLOAT_EQ(skeleton->CurrentEntry()->TrackTime(), 1.f);
    EXPECT_FLOAT_EQ(skeleton->TimeScale(), 0.f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(skeleton->CurrentEntry()->TrackTime(), 1.f) << "frozen";

    object->SetActive(false);
    SkeletonTools::Play(skeleton);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(Current(), "open") << "Play restarts the current animation";
    EXPECT_EQ(skeleton->CurrentEntry()->TrackTime(), 0.f);
    EXPECT_FLOAT_EQ(skeleton->TimeScale(), 1.f);

    SkeletonTools::Pause(skeleton);
    EXPECT_FLOAT_EQ(skeleton->TimeScale(), 0.f);
    EXPECT_EQ(Current(), "open");
}

TEST_F(SkeletonToolsTest, DurationsFollowTheIndex) {
    const std::pair<int, float> rows[] = {{0, 1.f}, {1, 2.5f}, {2, 0.5f}, {4, 2.f}};
    for (const auto& [index, seconds] : rows) {
        SCOPED_TRACE(index);
        EXPECT_FLOAT_EQ(SkeletonTools::Duration(skeleton, index), seconds);
    }
    EXPECT_FLOAT_EQ(SkeletonTools::Duration(skeleton), 1.f) << "the default index is 0";
    EXPECT_FLOAT_EQ(SkeletonTools::GetLastAnimationDuration(skeleton), 2.f);
    SkeletonTools::Switch(skeleton, 4);
    EXPECT_FLOAT_EQ(SkeletonTools::GetCurrentAnimationDuration(skeleton), 2.f);
}

TEST_F(SkeletonToolsTest, CurrentIndexIsZeroForAnEmptyTrack) {
    SkeletonTools::Switch(skeleton, 4);
    EXPECT_EQ(Index(), 4);
    skeleton->ClearTrack(0);
    EXPECT_EQ(Index(), 0);
}

TEST_F(SkeletonToolsTest, BadIndicesAndMissingSkeletonsWriteAnErrorAndChangeNothing) {
    SkeletonTools::Switch(skeleton, 3);
    Log().Clear();
    SkeletonTools::Switch(skeleton, 5);
    SkeletonTools::Switch(skeleton, -1);
    EXPECT_EQ(Current(), "open");
    EXPECT_FLOAT_EQ(SkeletonTools::Duration(skeleton, 9), 0.f);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 3);

    Log().Clear();
    const engine::Ref<engine::Skeleton> missing;
    SkeletonTools::Switch(missing, 1);
    SkeletonTools::Play(missing);
    SkeletonTools::Pause(missing);
    SkeletonTools::SwitchWithComplete(missing, 1);
    SkeletonTools::SwitchDelayed(missing, 1, 0.5f);
    SkeletonTools::CheckCompletionAndSwitch(missing, 0, 1);
    SkeletonTools::SetAttachment(missing, "hat");
    EXPECT_FLOAT_EQ(SkeletonTools::Duration(missing, 1), 0.f);
    EXPECT_EQ(SkeletonTools::GetCurrentAnimationIndex(missing), 0);
    RunFor(1.f);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Exception), 0);
    EXPECT_EQ(Log().Count("was given a missing object"), 9);
}

TEST_F(SkeletonToolsTest, SwitchWithCompleteCallsOneSecondBeforeAndAtTheEndWhateverHappens) {
    std::vector<std::string> calls;
    SkeletonTools::SwitchWithComplete(
        skeleton, 1, false, true, [&calls] { calls.push_back("complete"); },
        [&calls] { calls.push_back("x-amount"); });
    EXPECT_EQ(Current(), "success");
    RunUntil(1.4f);
    EXPECT_TRUE(calls.empty());
    // The level moves on and slows the game; neither holds the calls back.
    SkeletonTools::Switch(skeleton, 4);
    engine::Time::SetScale(0.5f);
    RunUntil(1.6f);
    EXPECT_EQ(calls, std::vector<std::string>{"x-amount"});
    RunUntil(2.4f);
    EXPECT_EQ(calls.size(), 1u);
    engine::Destroy(object);
    RunUntil(2.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"x-amount", "complete"}));
    engine::Time::SetScale(1.f);
}

TEST_F(SkeletonToolsTest, SwitchWithCompleteOnAShortAnimationCallsTheEarlyActionAtOnce) {
    std::vector<std::string> calls;
    SkeletonTools::SwitchWithComplete(
        skeleton, 2, false, true, [&calls] { calls.push_back("complete"); },
        [&calls] { calls.push_back("x-amount"); });
    Frame();
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"x-amount"});
    RunUntil(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"x-amount", "complete"}));

    SkeletonTools::SwitchWithComplete(skeleton, 1); // no actions: nothing to call
    RunFor(3.f);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Exception), 0);
}

TEST_F(SkeletonToolsTest, SwitchDelayedSwitchesWithMixingAfterGameTime) {
    SkeletonTools::SwitchDelayed(skeleton, 3, 1.f, true);
    RunUntil(0.9f);
    EXPECT_EQ(Current(), "idle");
    RunUntil(1.1f);
    EXPECT_EQ(Current(), "open");
    EXPECT_TRUE(skeleton->CurrentEntry()->Loop());
    EXPECT_FLOAT_EQ(skeleton->CurrentEntry()->MixDuration(), 0.2f);
}

TEST_F(SkeletonToolsTest, DelayedSwitchesOfAReleasedSkeletonDoNothing) {
    SkeletonTools::SwitchDelayed(skeleton, 3, 0.5f);
    SkeletonTools::CheckCompletionAndSwitch(skeleton, 0, 1);
    engine::Destroy(object);
    Frame();
    Log().Clear();
    RunFor(2.f);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 0);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Exception), 0);
}

TEST_F(SkeletonToolsTest, CheckCompletionSwitchesWhenTheAnimationIsStillCurrent) {
    SkeletonTools::Switch(skeleton, 2);
    RunUntil(0.25f); // the wait counts from the call, not from the animation's start
    int calls = 0;
    int indexSeenByAction = -1;
    SkeletonTools::CheckCompletionAndSwitch(skeleton, 2, 3, true, [&] {
        ++calls;
        indexSeenByAction = Index();
    });
    EXPECT_EQ(Log().Count("CheckCompletionAndSwitch 2 to 3"), 1);
    RunUntil(0.7f);
    EXPECT_EQ(Current(), "shake");
    RunUntil(0.8f);
    EXPECT_EQ(Current(), "open");
    EXPECT_TRUE(skeleton->CurrentEntry()->Loop());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(indexSeenByAction, 3) << "the action runs after the switch";
}

TEST_F(SkeletonToolsTest, CheckCompletionDoesNothingWhenTheLevelHasMovedOn) {
    SkeletonTools::Switch(skeleton, 2);
    int calls = 0;
    SkeletonTools::CheckCompletionAndSwitch(skeleton, 2, 3, false, Counting(calls));
    RunUntil(0.25f);
    SkeletonTools::Switch(skeleton, 4);
    RunUntil(1.f);
    EXPECT_EQ(Current(), "close");
    EXPECT_EQ(calls, 0);
}

TEST_F(SkeletonToolsTest, CheckCompletionMayCutWithoutMixing) {
    SkeletonTools::Switch(skeleton, 2);
    SkeletonTools::CheckCompletionAndSwitch(skeleton, 2, 3, false, nullptr, false);
    RunUntil(0.6f);
    EXPECT_EQ(Current(), "open");
    EXPECT_EQ(skeleton->CurrentEntry()->MixDuration(), 0.f);
}

TEST_F(SkeletonToolsTest, CheckCompletionNextReadsTheIndexAtTheCall) {
    SkeletonTools::Switch(skeleton, 2);
    int calls = 0;
    SkeletonTools::CheckCompletionAndSwitchNext(skeleton, false, Counting(calls));
    EXPECT_EQ(Log().Count("CheckCompletionAndSwitch 2 to 3"), 1);
    RunUntil(0.6f);
    EXPECT_EQ(Current(), "open");
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(skeleton->CurrentEntry()->MixDuration(), 0.2f);
}

TEST_F(SkeletonToolsTest, CheckCompletionNextOnTheLastAnimationFailsWithoutTheAction) {
    SkeletonTools::Switch(skeleton, 4);
    int calls = 0;
    SkeletonTools::CheckCompletionAndSwitchNext(skeleton, false, Counting(calls));
    Log().Clear();
    RunUntil(2.1f);
    EXPECT_EQ(Current(), "close");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Log().Count("animation index 5"), 1);
}

TEST_F(SkeletonToolsTest, SetAttachmentShowsOrHidesASlot) {
    SkeletonTools::SetAttachment(skeleton, "hat");
    EXPECT_EQ(skeleton->Attachment("hat"), "");
    SkeletonTools::SetAttachment(skeleton, "hat", "hat_plain");
    EXPECT_EQ(skeleton->Attachment("hat"), "hat_plain");
}

} // namespace
} // namespace game
