#include "engine/skeleton/Skeleton.h"

#include "engine/assets/AssetInstantiator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::HasSubstr;

SkeletonData CharacterData() {
    return {
        .animations = {{"idle", 1.f}, {"jump", 0.5f}, {"wave", 2.f}},
        .skins = {{"base", {{"hat", "hat_plain"}, {"shirt", "shirt_white"}}},
                  {"red", {{"hat", "hat_red"}}},
                  {"blue", {{"shirt", "shirt_blue"}}}},
        .slots = {{"hat", "hat_plain"}, {"shirt", ""}, {"shoes", "shoes_black"}},
        .defaultMix = 0.2f,
    };
}

class SkeletonTest : public testing_support::EngineTest {
protected:
    Ref<Skeleton> Make(SkeletonDefinition definition) {
        auto object = SceneObject::Create("Skeleton_0");
        return object->AddComponent<Skeleton>(std::move(definition));
    }
    Ref<Skeleton> MakeCharacter() { return Make({.data = CharacterData()}); }
    /// Destroys the skeleton's object before a table's next row, so no handler of one row
    /// outlives it.
    void Discard(const Ref<Skeleton>& skeleton) {
        Destroy(skeleton->GetSceneObject());
        Frame();
    }
    /// Frames of a quarter second: exact in binary, so loop ends fall on frames.
    void Quarters(int count) {
        for (int i = 0; i < count; ++i) Engine().Step(0.25f);
    }
};

TEST_F(SkeletonTest, TrackZeroHoldsTheStartingAnimationFromTheStart) {
    struct Row {
        const char* name;
        std::string animation;
        bool loop;
        std::string expected;
        int errors;
    };
    const Row rows[] = {
        {"unnamed starts with the first", "", false, "idle", 0},
        {"named", "wave", true, "wave", 0},
        {"unknown falls back to the first", "fly", false, "idle", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Log().Clear();
        auto skeleton =
            Make({.data = CharacterData(), .animation = row.animation, .loop = row.loop});
        auto entry = skeleton->CurrentEntry();
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->AnimationName(), row.expected);
        EXPECT_EQ(entry->Loop(), row.loop);
        EXPECT_EQ(entry->TrackTime(), 0.f);
        EXPECT_EQ(entry->MixDuration(), 0.f);
        EXPECT_EQ(Log().Count(LogSeverity::Error), row.errors);
    }
}

TEST_F(SkeletonTest, WithoutAnimationsTrackZeroIsEmptyAndSettingItsTimeFails) {
    auto skeleton = Make({});
    EXPECT_EQ(skeleton->TrackCount(), 1);
    EXPECT_FALSE(skeleton->CurrentEntry());
    EXPECT_FALSE(skeleton->SetTime(0.f));
    EXPECT_EQ(Log().Count("has no animation on track 0"), 1);
    RunFor(0.5f);
    EXPECT_EQ(Log().Count(LogSeverity::Error), 1);
}

TEST_F(SkeletonTest, TrackTimeFollowsTheScaledClockTimesTheSkeletonsTimeScale) {
    struct Row {
        const char* name;
        float engineScale;
        float skeletonScale;
        float expected; ///< Track time after one second of frames.
    };
    const Row rows[] = {
        {"normal", 1.f, 1.f, 1.f},          {"slow engine", 0.5f, 1.f, 0.5f},
        {"fast skeleton", 1.f, 2.f, 2.f},   {"both", 0.5f, 0.5f, 0.25f},
        {"frozen skeleton", 1.f, 0.f, 0.f}, {"negative is frozen", 1.f, -1.f, 0.f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Time::SetScale(row.engineScale);
        auto skeleton = Make({.data = CharacterData(), .loop = true});
        skeleton->SetTimeScale(row.skeletonScale);
        Quarters(4);
        EXPECT_FLOAT_EQ(skeleton->CurrentEntry()->TrackTime(), row.expected);
        Discard(skeleton);
    }
}

TEST_F(SkeletonTest, PauseHoldsThePoseAndPlayResumesAtNormalSpeed) {
    auto skeleton = Make({.data = CharacterData(), .timeScale = 3.f});
    Quarters(1);
    skeleton->Pause();
    Quarters(4);
    EXPECT_FLOAT_EQ(skeleton->CurrentEntry()->TrackTime(), 0.75f);
    skeleton->Play();
    Quarters(1);
    EXPECT_FLOAT_EQ(skeleton->CurrentEntry()->TrackTime(), 1.f);
    EXPECT_EQ(skeleton->TimeScale(), 1.f);
}

TEST_F(SkeletonTest, SetTimeMovesTheCurrentEntry) {
    auto skeleton = MakeCharacter();
    EXPECT_TRUE(skeleton->SetTime(0.75f));
    EXPECT_FLOAT_EQ(skeleton->CurrentEntry()->TrackTime(), 0.75f);
    skeleton->SetTime(-1.f);
    EXPECT_EQ(skeleton->CurrentEntry()->TrackTime(), 0.f);
}

TEST_F(SkeletonTest, CompletesAtEachLoopEndAndOnceAtTheEndOtherwise) {
    struct Row {
        const char* name;
        bool loop;
        float frameSeconds;
        int frames;
        int expected;
    };
    // "jump" lasts 0.5 s.
    const Row rows[] = {
        {"looping, small frames", true, 0.25f, 8, 4},
        {"looping, one long frame spans three ends", true, 1.5f, 1, 3},
        {"looping, just before the end", true, 0.25f, 1, 0},
        {"non-looping", false, 0.25f, 8, 1},
        {"non-looping, one long frame", false, 1.5f, 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto skeleton = MakeCharacter();
        auto entry = skeleton->SetAnimation(0, "jump", row.loop);
        ASSERT_TRUE(entry);
        int ofEntry = 0;
        int ofSkeleton = 0;
        entry->Completed().Subscribe([&](TrackEntry& e) {
            EXPECT_EQ(&e, entry.get());
            ++ofEntry;
        });
        skeleton->Completed().Subscribe([&](TrackEntry&) { ++ofSkeleton; });
        for (int i = 0; i < row.frames; ++i) Engine().Step(row.frameSeconds);
        EXPECT_EQ(ofEntry, row.expected);
        EXPECT_EQ(ofSkeleton, row.expected);
        Discard(skeleton);
    }
}

TEST_F(SkeletonTest, MovingANonLoopingEntryBackLetsItCompleteAgain) {
    auto skeleton = MakeCharacter();
    auto entry = skeleton->SetAnimation(0, "jump", false);
    int completions = 0;
    entry->Completed().Subscribe([&](TrackEntry&) { ++completions; });
    Quarters(4);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);
    skeleton->SetTime(0.f);
    Quarters(2);
    EXPECT_EQ(completions, 2);
}

TEST_F(SkeletonTest, AnimationTimeWrapsWhenLoopingAndHoldsTheEndOtherwise) {
    auto skeleton = MakeCharacter();
    auto looping = skeleton->SetAnimation(0, "jump", true);
    auto holding = skeleton->SetAnimation(1, "jump", false);
    Quarters(3);
    EXPECT_FLOAT_EQ(looping->TrackTime(), 0.75f);
    EXPECT_FLOAT_EQ(looping->AnimationTime(), 0.25f);
    EXPECT_FLOAT_EQ(holding->AnimationTime(), 0.5f);
}

TEST_F(SkeletonTest, AnUnknownAnimationNameIsAnErrorAndChangesNothing) {
    auto skeleton = MakeCharacter();
    auto before = skeleton->CurrentEntry();
    int ended = 0;
    skeleton->Ended().Subscribe([&](TrackEntry&) { ++ended; });
    EXPECT_FALSE(skeleton->SetAnimation(0, "fly", true));
    EXPECT_FALSE(skeleton->SetAnimation(3, "fly", true));
    EXPECT_EQ(skeleton->CurrentEntry(), before);
    EXPECT_EQ(skeleton->TrackCount(), 1);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Log().Count("Skeleton 'Skeleton_0' has no animation 'fly'."), 2);
}

TEST_F(SkeletonTest, ANewEntryEndsThePreviousOneAndFadesInOverTheDefaultMix) {
    auto skeleton = MakeCharacter();
    auto idle = skeleton->CurrentEntry();
    std::vector<std::string> ended;
    idle->Ended().Subscribe([&](TrackEntry& e) { ended.push_back("entry " + e.AnimationName()); });
    skeleton->Ended().Subscribe([&](TrackEntry& e) { ended.push_back(e.AnimationName()); });

    auto wave = skeleton->SetAnimation(0, "wave", true);
    EXPECT_EQ(ended, (std::vector<std::string>{"entry idle", "idle"}));
    EXPECT_TRUE(idle->HasEnded());
    EXPECT_EQ(skeleton->CurrentEntry(), wave);
    EXPECT_FLOAT_EQ(wave->MixDuration(), 0.2f);
    EXPECT_EQ(wave->MixingFrom(), idle);

    Engine().Step(0.125f);
    EXPECT_EQ(wave->MixingFrom(), idle);
    Engine().Step(0.125f);
    EXPECT_FALSE(wave->MixingFrom());
    // Time stops for an entry that ended.
    EXPECT_EQ(idle->TrackTime(), 0.f);
}

TEST_F(SkeletonTest, AZeroMixDurationCutsAtOnce) {
    auto skeleton = MakeCharacter();
    auto jump = skeleton->SetAnimation(0, "jump", false);
    jump->SetMixDuration(0.f);
    EXPECT_FALSE(jump->MixingFrom());
    // The first entry of a new track has nothing to fade from.
    EXPECT_EQ(skeleton->SetAnimation(2, "wave", false)->MixDuration(), 0.f);
    EXPECT_EQ(skeleton->TrackCount(), 3);
    EXPECT_FALSE(skeleton->CurrentEntry(1));
}

TEST_F(SkeletonTest, HandlersRemovedByTokenStopRunning) {
    auto skeleton = MakeCharacter();
    auto entry = skeleton->SetAnimation(0, "jump", true);
    int calls = 0;
    auto token = entry->Completed().Subscribe([&](TrackEntry&) { ++calls; });
    Quarters(2);
    EXPECT_TRUE(entry->Completed().Unsubscribe(token));
    Quarters(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(SkeletonTest, AHandlerThatSwitchesAnimationStopsTheOldEntrysCompletions) {
    auto skeleton = MakeCharacter();
    auto jump = skeleton->SetAnimation(0, "jump", true);
    int completions = 0;
    jump->Completed().Subscribe([&](TrackEntry&) {
        ++completions;
        skeleton->SetAnimation(0, "wave", true);
    });
    Engine().Step(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(skeleton->CurrentEntry()->AnimationName(), "wave");
    EXPECT_EQ(skeleton->CurrentEntry()->TrackTime(), 0.f);
}

TEST_F(SkeletonTest, ClearingATrackEndsItsEntry) {
    auto skeleton = MakeCharacter();
    auto idle = skeleton->CurrentEntry();
    int ended = 0;
    idle->Ended().Subscribe([&](TrackEntry&) { ++ended; });
    skeleton->ClearTrack(0);
    skeleton->ClearTrack(0);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(skeleton->CurrentEntry());
}

TEST_F(SkeletonTest, OnlyLiveSkeletonsAdvance) {
    auto skeleton = MakeCharacter();
    skeleton->GetSceneObject()->SetActive(false);
    Quarters(2);
    EXPECT_EQ(skeleton->CurrentEntry()->TrackTime(), 0.f);
    skeleton->GetSceneObject()->SetActive(true);
    skeleton->SetEnabled(false);
    Quarters(2);
    EXPECT_EQ(skeleton->CurrentEntry()->TrackTime(), 0.f);
    skeleton->SetEnabled(true);
    Quarters(2);
    EXPECT_FLOAT_EQ(skeleton->CurrentEntry()->TrackTime(), 0.5f);
}

TEST_F(SkeletonTest, StartsWithTheNamedSkinInTheSetupPose) {
    auto skeleton = Make({.data = CharacterData(), .skin = "red"});
    EXPECT_EQ(skeleton->Skin().name, "red");
    EXPECT_EQ(skeleton->Attachment("hat"), "hat_red");
    EXPECT_EQ(skeleton->Attachment("shirt"), "");
    EXPECT_EQ(skeleton->Attachment("shoes"), "shoes_black");
}

TEST_F(SkeletonTest, AMergedSkinNamedDefaultCombinesSkinsInOrderAndShowsAtOnce) {
    auto skeleton = MakeCharacter();
    ASSERT_TRUE(skeleton->MergeSkins({"base", "red", "blue"}));
    EXPECT_EQ(skeleton->Skin().name, "default");
    EXPECT_EQ(skeleton->Attachment("hat"), "hat_red");
    EXPECT_EQ(skeleton->Attachment("shirt"), "shirt_blue");
    EXPECT_EQ(skeleton->Attachment("shoes"), "shoes_black");

    ASSERT_TRUE(skeleton->MergeSkins({"red", "base"}));
    EXPECT_EQ(skeleton->Attachment("hat"), "hat_plain");
}

TEST_F(SkeletonTest, MergingAnUnknownSkinIsAnErrorAndKeepsThePreviousSkin) {
    auto skeleton = Make({.data = CharacterData(), .skin = "blue"});
    EXPECT_FALSE(skeleton->MergeSkins({"red", "green"}));
    EXPECT_EQ(Log().Count("has no skin 'green' to merge"), 1);
    EXPECT_EQ(skeleton->Skin().name, "blue");
    EXPECT_EQ(skeleton->Attachment("hat"), "hat_plain");
    EXPECT_EQ(skeleton->Attachment("shirt"), "shirt_blue");
}

TEST_F(SkeletonTest, SettingASkinShowsOnlyWithTheSetupPose) {
    auto skeleton = MakeCharacter();
    ASSERT_TRUE(skeleton->SetSkin("red"));
    EXPECT_EQ(skeleton->Attachment("hat"), "hat_plain");
    skeleton->SetSlotsToSetupPose();
    EXPECT_EQ(skeleton->Attachment("hat"), "hat_red");
    EXPECT_FALSE(skeleton->SetSkin("green"));
    EXPECT_EQ(skeleton->Skin().name, "red");
}

TEST_F(SkeletonTest, SetsAttachmentsBySlot) {
    struct Row {
        const char* name;
        std::string slot;
        std::string attachment;
        bool accepted;
        std::string hatAfter;
    };
    const Row rows[] = {
        {"an attachment of a skin", "hat", "hat_red", true, "hat_red"},
        {"empty hides the slot", "hat", "", true, ""},
        {"unknown attachment", "hat", "shirt_blue", false, "hat_plain"},
        {"unknown slot", "cape", "cape_long", false, "hat_plain"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Log().Clear();
        auto skeleton = MakeCharacter();
        EXPECT_EQ(skeleton->SetAttachment(row.slot, row.attachment), row.accepted);
        EXPECT_EQ(skeleton->Attachment("hat"), row.hatAfter);
        EXPECT_EQ(Log().Count(LogSeverity::Error), row.accepted ? 0 : 1);
    }
}

TEST_F(SkeletonTest, ADestroyedSkeletonRefusesCallsWithOneErrorLineEach) {
    auto skeleton = MakeCharacter();
    auto entry = skeleton->CurrentEntry();
    Destroy(skeleton);
    Frame();
    ASSERT_FALSE(skeleton);
    float timeAtDestroy = entry->TrackTime();
    Log().Clear();
    EXPECT_FALSE(skeleton->SetAnimation(0, "wave", false));
    EXPECT_FALSE(skeleton->SetTime(1.f));
    EXPECT_EQ(Log().Count(LogSeverity::Error), 2);
    Quarters(2);
    EXPECT_EQ(entry->TrackTime(), timeAtDestroy);
}

TEST_F(SkeletonTest, ALevelAssetDeclaresItsSkeletonInline) {
    auto tree = nlohmann::json::parse(R"({
        "name": "Level_1",
        "children": [{"name": "Skeleton_0", "components": [{"type": "Skeleton", "fields": {
            "data": {
                "animations": [{"name": "intro", "duration": 2.5}, {"name": "win", "duration": 1.5},
                               {"name": "broken", "duration": -1}],
                "skins": [{"name": "red",
                           "attachments": [{"slot": "hat", "attachment": "hat_red"}]}],
                "slots": [{"name": "hat", "attachment": "hat_plain"}],
                "defaultMix": 0.1
            },
            "loop": true, "skin": "red", "timeScale": 0.5
        }}]}]
    })");
    auto result = AssetInstantiator::Instantiate(tree, "Level_1");
    ASSERT_TRUE(result.Ok()) << result.errors.front();
    auto skeleton =
        result.root->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<Skeleton>();
    ASSERT_TRUE(skeleton);
    const auto& animations = skeleton->Data().animations;
    ASSERT_EQ(animations.size(), 3u);
    EXPECT_EQ(animations[1].name, "win");
    EXPECT_FLOAT_EQ(animations[0].duration, 2.5f);
    EXPECT_EQ(skeleton->Data().AnimationIndex("win"), 1);
    EXPECT_EQ(skeleton->Data().AnimationIndex("lose"), -1);
    EXPECT_EQ(animations[2].duration, 0.f);
    EXPECT_EQ(Log().Count("animation 'broken' with a negative duration"), 1);
    EXPECT_EQ(skeleton->CurrentEntry()->AnimationName(), "intro");
    EXPECT_TRUE(skeleton->CurrentEntry()->Loop());
    EXPECT_EQ(skeleton->Attachment("hat"), "hat_red");
    EXPECT_FLOAT_EQ(skeleton->SetAnimation(0, "win", false)->MixDuration(), 0.1f);
    Quarters(2);
    EXPECT_FLOAT_EQ(skeleton->CurrentEntry()->TrackTime(), 0.25f);
}

TEST_F(SkeletonTest, AMalformedSkeletonFieldFailsTheAssetNamingTheField) {
    auto tree = nlohmann::json::parse(R"({
        "name": "Level_2",
        "components": [{"type": "Skeleton", "fields": {
            "data": {"animations": [{"name": "intro", "length": 2}]}}}]
    })");
    auto result = AssetInstantiator::Instantiate(tree, "Level_2");
    EXPECT_FALSE(result.Ok());
    ASSERT_FALSE(result.errors.empty());
    EXPECT_THAT(result.errors.front(), HasSubstr("'length'"));
}

} // namespace
} // namespace engine
