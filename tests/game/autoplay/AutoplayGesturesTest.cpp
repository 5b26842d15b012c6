// The autoplayer's scrub on a bare scratch card: brush-wide steps leave no gap, and the finger
// lifts on the move that took the card past its threshold.

#include "game/autoplay/AutoplayGestures.h"

#include "engine/extras/scratch/EraseProgress.h"
#include "engine/extras/scratch/ScratchCard.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Scheduler.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::Vector3;

/// A 400 x 400 card at the world origin, seen by a main camera there, and a zig-zag over it
/// whose rows are 60 units apart and run 20 units inside its edges, as the scratch levels'
/// hints are drawn.
class AutoplayScrubTest : public testing_support::EngineTest {
protected:
    AutoplayScrubTest() {
        auto camera = engine::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        NewCard();
        for (int row = 0; row <= 6; ++row) {
            const float y = 180.f - 60.f * static_cast<float>(row);
            const float from = row % 2 == 0 ? -180.f : 180.f;
            path.push_back({from, y, 0.f});
            path.push_back({-from, y, 0.f});
        }
    }

    /// Replaces the card with a fresh one, since a spent completion stays spent.
    void NewCard() {
        if (card) engine::Destroy(card->GetSceneObject());
        auto object = engine::SceneObject::Create("Card");
        object->AddComponent<engine::SpriteRenderer>()->SetSprite({"Cover", {400, 400}});
        card = object->AddComponent<engine::ScratchCard>();
        meter = object->AddComponent<engine::EraseProgress>();
    }
    /// Simulated seconds one scrub of `path` takes.
    float Scrub(int passes, const std::function<bool()>& done = {}) {
        const float startedAt = engine::Time::UnscaledElapsed();
        game::AutoplayGestures::Scrub(*card, path, passes, done);
        return engine::Time::UnscaledElapsed() - startedAt;
    }

    engine::Ref<engine::ScratchCard> card;
    engine::Ref<engine::EraseProgress> meter;
    std::vector<Vector3> path;
};

TEST_F(AutoplayScrubTest, WalksTheWholePathWithoutAGapWhenNothingStopsIt) {
    const auto steps =
        game::AutoplayGestures::Densify(path, game::AutoplayGestures::kScrubStepLength);
    // Out and back: the way back repeats every point but the turning one.
    const auto moves = 2 * (steps.size() - 1);
    const float seconds = Scrub(1);
    // The press, each move and the release take one step each.
    EXPECT_NEAR(seconds, (moves + 2) * game::AutoplayGestures::kStepSeconds, 1e-3);
    EXPECT_FLOAT_EQ(card->ErasedShare(), 1.f);
}

TEST_F(AutoplayScrubTest, LiftsTheFingerOnTheMoveThatPassedTheThreshold) {
    const float fullScrub = Scrub(2);
    for (const float threshold : {0.4f, 0.7f, 0.9f}) {
        SCOPED_TRACE(threshold);
        NewCard();
        int runs = 0;
        meter->Arm({.onComplete = [&runs] { ++runs; }, .threshold = threshold});
        std::vector<float> sharesSeen;
        const float seconds = Scrub(2, [&] {
            sharesSeen.push_back(card->ErasedShare());
            return meter->HasReported();
        });
        EXPECT_EQ(runs, 1);
        ASSERT_FALSE(sharesSeen.empty());
        EXPECT_GT(sharesSeen.back(), threshold);
        if (sharesSeen.size() > 1) {
            EXPECT_LE(sharesSeen[sharesSeen.size() - 2], threshold);
        }
        // Released where it stopped: nothing was erased after the move that passed.
        EXPECT_FLOAT_EQ(card->ErasedShare(), sharesSeen.back());
        EXPECT_LT(seconds, fullScrub / 2) << "the first walk out covers the card";
    }
}

TEST_F(AutoplayScrubTest, AHoldKeepsThePressDownForItsSecondsThenReleases) {
    const float startedAt = engine::Time::UnscaledElapsed();
    game::AutoplayGestures::Hold(*card, {0.f, 0.f, 0.f}, 1.f);
    // One second pressed, then the release's own step.
    EXPECT_NEAR(engine::Time::UnscaledElapsed() - startedAt,
                1.f + game::AutoplayGestures::kStepSeconds, 1e-3f);
    EXPECT_FALSE(engine::Input::PointerHeld());
}

TEST_F(AutoplayScrubTest,
       AGestureWhoseAnchorIsReleasedMidwayLiftsWhereItWouldHaveAndTouchesNothing) {
    using game::AutoplayGestures;
    const Vector3 end{100.f, 0.f, 0.f};
    const struct Row {
        const char* name;
        std::function<void(const engine::Component&)> gesture;
        Vector3 liftsAt;
    } rows[] = {
        {"tap", [](const auto& anchor) { AutoplayGestures::Tap(anchor, {}); }, {}},
        {"hold", [](const auto& anchor) { AutoplayGestures::Hold(anchor, {}, 0.2f); }, {}},
        {"stroke", [&](const auto& anchor) { AutoplayGestures::Stroke(anchor, {{}, end}); },
         end},
        {"scrub", [&](const auto& anchor) { AutoplayGestures::Scrub(anchor, {{}, end}, 1); },
         {}},
        {"drag", [&](const auto& anchor) { AutoplayGestures::Drag(anchor, {end}); }, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        NewCard();
        const auto expected = AutoplayGestures::ScreenPoint(*card, row.liftsAt);
        const int missingBefore = Log().Count("Missing object");
        // Gone at the end of the press's frame, as a level replaced under the finger is.
        const auto object = card->GetSceneObject();
        engine::Scheduler::Current().CallAfter(0.0, [object] { engine::Destroy(object); });
        row.gesture(*card);
        ASSERT_TRUE(card->IsDestroyed());
        EXPECT_FALSE(engine::Input::PointerHeld());
        EXPECT_EQ(engine::Input::PointerPosition(), expected);
        EXPECT_EQ(Log().Count("Missing object"), missingBefore);
        card = {};
    }
}

} // namespace
