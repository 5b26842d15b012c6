#include "engine/tween/Animator.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        animator = SceneObject::Create("Popup")->AddComponent<Animator>();
        animator->clips = {
            {.trigger = "close", .seconds = 0.2f, .scale = {0, 0, 0}, .endEvent = "OnClosed"},
            {.trigger = "open", .seconds = 0.1f}};
        animator->AnimationEvent().Subscribe(
            [this](const std::string& name) { events.push_back(name); });
    }

    Ref<Animator> animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, ATriggerPlaysItsClipAndRaisesItsEndEvent) {
    animator->SetTrigger("close");
    RunFor(0.1f);
    EXPECT_THAT(events, IsEmpty());
    RunFor(0.15f);
    EXPECT_THAT(events, ElementsAre("OnClosed"));
    EXPECT_EQ(animator->GetTransform()->LocalScale(), (Vector3{0, 0, 0}));

    animator->SetTrigger("open"); // no end event
    RunFor(0.2f);
    EXPECT_THAT(events, ElementsAre("OnClosed"));
    EXPECT_EQ(animator->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(AnimatorTest, ANewerTriggerReplacesThePlayingClip) {
    animator->SetTrigger("close");
    RunFor(0.1f);
    animator->SetTrigger("open");
    RunFor(0.3f);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(AnimatorTest, ATriggerWithoutAClipWarns) {
    animator->SetTrigger("bounce");
    RunFor(0.3f);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(Log().Count("Animator on Popup has no clip for 'bounce'."), 1);
}

} // namespace
} // namespace engine
