#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/tools/Extensions.h"
#include "game/core/tools/MergingSkinsHandler.h"
#include "game/core/tools/ScreenTools.h"
#include "game/core/tools/SpriteTools.h"
#include "game/core/tools/TransformTools.h"
#include "tests/game/core/tools/ToolsFixture.h"
#include "tests/support/ProbeComponent.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformToolsTest : public tools_testing::ToolsTest {
protected:
    TransformToolsTest()
        : parent(engine::SceneObject::Create("parent")),
          object(engine::SceneObject::Create("item", parent->GetTransform())),
          tr(object->GetTransform()) {
        parent->GetTransform()->SetPosition({100.f, 50.f, 5.f});
    }

    engine::Ref<engine::SceneObject> parent;
    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::Transform> tr;
};

TEST_F(TransformToolsTest, ShortcutsSetOneComponentAndKeepTheOthers) {
    tr->SetLocalPosition({1.f, 2.f, 3.f});
    TransformTools::LocX(tr, 10.f);
    TransformTools::LocY(tr, 20.f);
    ExpectNear(tr->LocalPosition(), {10.f, 20.f, 3.f});
    TransformTools::LocZ(tr, -4.f);
    ExpectNear(tr->LocalPosition(), {10.f, 20.f, -4.f});
    TransformTools::GlobeZ(tr, 0.f);
    ExpectNear(tr->Position(), {110.f, 70.f, 0.f});
    ExpectNear(tr->LocalPosition(), {10.f, 20.f, -5.f});

    TransformTools::RotZ(tr, 90.f);
    TransformTools::RotX(tr, 30.f);
    ExpectNear(tr->LocalEulerAngles(), {30.f, 0.f, 90.f});
    TransformTools::RotY(tr, 45.f);
    ExpectNear(tr->LocalEulerAngles(), {30.f, 45.f, 90.f});

    TransformTools::SetLocalPosZero(tr);
    ExpectNear(tr->Position(), {100.f, 50.f, 5.f});
}

TEST_F(TransformToolsTest, PosAndRotCopiesWorldPlacementAndToVector3ListsPositions) {
    auto target = engine::SceneObject::Create("target")->GetTransform();
    target->SetPosition({-7.f, 8.f, 1.f});
    target->SetEulerAngles({0.f, 0.f, 45.f});
    TransformTools::PosAndRot(tr, target);
    ExpectNear(tr->Position(), {-7.f, 8.f, 1.f});
    ExpectNear(tr->EulerAngles(), {0.f, 0.f, 45.f});

    const auto positions = TransformTools::ToVector3({target, parent->GetTransform()});
    ASSERT_EQ(positions.size(), 2u);
    ExpectNear(positions[0], {-7.f, 8.f, 1.f});
    ExpectNear(positions[1], {100.f, 50.f, 5.f});
    EXPECT_FALSE(TransformTools::RaycastHit(tr, {0.f, 0.f, 1.f}, 100.f, -1));
}

TEST_F(TransformToolsTest, MissingTransformsWriteAnErrorInsteadOfThrowing) {
    const engine::Ref<engine::Transform> missing;
    TransformTools::LocX(missing, 1.f);
    TransformTools::RotZ(missing, 1.f);
    TransformTools::PosAndRot(tr, missing);
    TransformTools::AddWavyScaleTween(missing);
    TransformTools::AddJumpTween(missing, 10, 1.f);
    EXPECT_EQ(Log().Count("was given a missing object"), 5);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Exception), 0);
}

TEST_F(TransformToolsTest, WavyScaleDipsUniformlyAndSettlesAtTheFirstX) {
    tr->SetLocalScale({2.f, 1.f, 1.f});
    TransformTools::AddWavyScaleTween(tr);
    engine::Vector3 lowest{10.f, 10.f, 10.f};
    for (int frame = 0; frame < 12; ++frame) {
        Frame();
        if (tr->LocalScale().x < lowest.x) lowest = tr->LocalScale();
    }
    ExpectNear(lowest, {1.6f, 1.6f, 1.6f}, 0.02f);
    RunFor(1.f);
    ExpectNear(tr->LocalScale(), {2.f, 2.f, 2.f});
}

TEST_F(TransformToolsTest, WavyScaleOvershootsOnTheWayBack) {
    TransformTools::DoWavyScale(tr, {1.f, 1.f, 1.f});
    float highest = 0.f;
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        highest = std::max(highest, tr->LocalScale().x);
    }
    EXPECT_GT(highest, 1.f) << "the elastic ease springs past the end";
    ExpectNear(tr->LocalScale(), {1.f, 1.f, 1.f});
}

TEST_F(TransformToolsTest, JumpAndScaleTweensLoopBackAndForth) {
    tr->SetLocalPosition({0.f, 10.f, 0.f});
    TransformTools::AddJumpTween(tr, 30, 0.5f);
    float highest = 10.f;
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        highest = std::max(highest, tr->LocalPosition().y);
        ASSERT_GE(tr->LocalPosition().y, 10.f - 1e-3f);
    }
    EXPECT_NEAR(highest, 40.f, 0.5f);
    EXPECT_LT(tr->LocalPosition().y, 40.f - 1.f) << "it keeps moving after two cycles";

    auto other = engine::SceneObject::Create("pulse")->GetTransform();
    TransformTools::AddScaleTween(other, 1.5f);
    RunFor(1.f);
    Frame(); // the tween began a frame after it was made
    EXPECT_NEAR(other->LocalScale().x, 1.5f, 0.01f);
    RunFor(1.f);
    EXPECT_LT(other->LocalScale().x, 1.05f) << "back near the start after the second cycle";
    RunFor(1.f);
    EXPECT_GT(other->LocalScale().x, 1.45f) << "and out again";
}

TEST_F(TransformToolsTest, FadesMakeTheSpriteWhiteAndShowIt) {
    auto cover = object->AddComponent<engine::SpriteRenderer>();
    cover->SetColor({0.2f, 0.3f, 0.4f, 1.f});
    object->SetActive(false);
    SpriteTools::DoFadeOut(cover, 0.5f);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(cover->GetColor(), (engine::Color{1.f, 1.f, 1.f, 1.f}));
    RunFor(0.6f);
    EXPECT_TRUE(object->ActiveSelf()) << "a faded-out cover stays active";
    EXPECT_FLOAT_EQ(cover->GetColor().a, 0.f);

    SpriteTools::DoFadeIn(cover);
    EXPECT_FLOAT_EQ(cover->GetColor().a, 0.f);
    RunFor(0.5f);
    const float halfway = cover->GetColor().a;
    EXPECT_GT(halfway, 0.f);
    EXPECT_LT(halfway, 1.f);
    RunFor(0.6f);
    EXPECT_EQ(cover->GetColor(), (engine::Color{1.f, 1.f, 1.f, 1.f}));
}

TEST_F(TransformToolsTest, MouseToCanvasRoundsTheHalvesDown) {
    engine::Screen::SetSize({1081.f, 1921.f});
    engine::Input::InjectPointerDown(0, {600.f, 1000.f});
    Frame();
    EXPECT_EQ(ScreenTools::MouseToCanvas(), (engine::Vector2{60.f, 40.f}));
    engine::Input::InjectPointerUp(0, {600.f, 1000.f});
}

TEST_F(TransformToolsTest, FrameRoutinesStepByGameTimeAndEndExactly) {
    tr->SetLocalScale({0.f, 0.f, 0.f});
    auto image = object->AddComponent<engine::Image>();
    image->SetColor({0.5f, 0.25f, 1.f, 1.f});
    auto runner = object->AddComponent<testing_support::ProbeComponent>("runner", nullptr);
    runner->StartRoutine(Scripts::Extensions::ScaleIn(tr, 0.5f));
    runner->StartRoutine(Scripts::Extensions::FadeOut(image, 0.5f));
    RunFor(0.25f);
    EXPECT_GT(tr->LocalScale().x, 0.3f);
    EXPECT_LT(tr->LocalScale().x, 0.7f);
    EXPECT_GT(image->GetColor().a, 0.3f);
    EXPECT_LT(image->GetColor().a, 0.7f);
    RunFor(0.5f);
    ExpectNear(tr->LocalScale(), {1.f, 1.f, 1.f}, 0.f);
    EXPECT_EQ(image->GetColor(), (engine::Color{0.5f, 0.25f, 1.f, 0.f}));

    runner->StartRoutine(Scripts::Extensions::ScaleOut(tr, 0.f));
    runner->StartRoutine(Scripts::Extensions::FadeIn(image, -1.f));
    Frame();
    ExpectNear(tr->LocalScale(), {0.f, 0.f, 0.f}, 0.f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.f);
}

TEST_F(TransformToolsTest, FrameRoutinesOfADestroyedObjectEndQuietly) {
    auto routine = Scripts::Extensions::Start(Scripts::Extensions::ScaleOut(tr, 1.f));
    RunFor(0.2f);
    engine::Destroy(object);
    RunFor(1.f);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 0);

    auto stopped =
        Scripts::Extensions::Start(Scripts::Extensions::ScaleOut(parent->GetTransform(), 1.f));
    EXPECT_TRUE(stopped.IsRunning());
    Scripts::Extensions::Stop(stopped);
    EXPECT_FALSE(stopped.IsRunning());
}

class MergingSkinsHandlerTest : public tools_testing::ToolsTest {
protected:
    MergingSkinsHandlerTest() {
        auto object = engine::SceneObject::Create("dresser");
        skeleton = object->AddComponent<engine::Skeleton>(engine::SkeletonDefinition{
            .data = {.animations = {{"idle", 1.f}},
                     .skins = {{"hat_red", {{"hat", "hat_red"}}},
                               {"hat_blue", {{"hat", "hat_blue"}}},
                               {"shirt_plain", {{"shirt", "shirt_plain"}}},
                               {"shirt_dots", {{"shirt", "shirt_dots"}}},
                               {"shirt_stripes", {{"shirt", "shirt_stripes"}, {"hat", "cap"}}}},
                     .slots = {{"hat", ""}, {"shirt", ""}}},
            .skin = "hat_blue"});
        handler = object->AddComponent<MergingSkinsHandler>();
        handler->skel = skeleton;
        handler->SkinDataContainer.SkinDatas = {
            {.Key = "hat", .SkinNames = {"hat_red", "hat_blue"}},
            {.Key = "shirt", .SkinNames = {"shirt_plain", "shirt_dots", "shirt_stripes"}}};
    }

    engine::Ref<engine::Skeleton> skeleton;
    engine::Ref<MergingSkinsHandler> handler;
};

TEST_F(MergingSkinsHandlerTest, CombinesEveryChoiceInListOrder) {
    handler->SetSkin("shirt", 2);
    EXPECT_EQ(skeleton->Skin().name, "default");
    EXPECT_EQ(skeleton->Attachment("hat"), "cap") << "the later choice wins a slot both fill";
    EXPECT_EQ(skeleton->Attachment("shirt"), "shirt_stripes");

    handler->SetSkin("hat", 1);
    handler->SetSkin("shirt", 1);
    EXPECT_EQ(skeleton->Attachment("hat"), "hat_blue");
    EXPECT_EQ(skeleton->Attachment("shirt"), "shirt_dots");
    handler->SetSkin("hat");
    EXPECT_EQ(skeleton->Attachment("hat"), "hat_red") << "the default id is 0";
}

TEST_F(MergingSkinsHandlerTest, BadChoicesLeaveTheSkinAsItWas) {
    handler->SetSkin("shoes", 1);
    EXPECT_EQ(skeleton->Skin().name, "hat_blue");
    EXPECT_EQ(Log().Count("no skin choice 'shoes'"), 1);

    handler->SetSkin("shirt", 5);
    EXPECT_EQ(handler->SkinDataContainer.SkinDatas[1].CurrentSkinIndex, 5) << "stored first";
    EXPECT_EQ(skeleton->Skin().name, "hat_blue");

    handler->SkinDataContainer.SkinDatas[1] = {.Key = "shirt", .SkinNames = {"shirt_gone"}};
    handler->SetSkin("shirt", 0);
    EXPECT_EQ(skeleton->Skin().name, "hat_blue");
    EXPECT_EQ(Log().Count(engine::LogSeverity::Exception), 0);
}

} // namespace
} // namespace game
