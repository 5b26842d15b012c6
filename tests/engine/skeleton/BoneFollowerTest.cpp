#include "engine/skeleton/BoneFollower.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace bone_follower_test {

/// A skeleton at (100, 50) with the bone "rope" at (0, 200) of its own space, and a follower of
/// that bone.
class BoneFollowerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto rig = SceneObject::Create("Rig");
        rig->GetTransform()->SetPosition({100.f, 50.f, 0.f});
        skeleton = rig->AddComponent<Skeleton>(SkeletonDefinition{
            .data = {.animations = {{"idle", 1.f}}, .bones = {{"rope", {0.f, 200.f, 0.f}}}}});
        follower = Follow("rope");
    }
    Ref<BoneFollower> Follow(const std::string& bone) {
        auto object = SceneObject::Create("Rope");
        return object->AddComponent<BoneFollower>(skeleton, bone);
    }

    Ref<Skeleton> skeleton;
    Ref<BoneFollower> follower;
};

TEST_F(BoneFollowerTest, FollowingPutsTheObjectOnTheBoneEveryFrame) {
    Frame();
    EXPECT_EQ(follower->GetTransform()->Position(), Vector3(100.f, 250.f, 0.f));
    ASSERT_TRUE(skeleton->SetBonePosition("rope", {30.f, 10.f, 0.f}));
    Frame();
    EXPECT_EQ(follower->GetTransform()->Position(), Vector3(130.f, 60.f, 0.f));
}

TEST_F(BoneFollowerTest, DrivingPutsTheBoneUnderTheObjectAndFollowingAgainTakesItBack) {
    follower->SetMode(BoneFollowMode::DriveBone);
    follower->GetTransform()->SetPosition({160.f, 90.f, 0.f});
    Frame();
    EXPECT_EQ(skeleton->BonePosition("rope"), Vector3(60.f, 40.f, 0.f));

    follower->GetTransform()->SetPosition({0.f, 0.f, 0.f});
    follower->SetMode(BoneFollowMode::FollowBone);
    EXPECT_EQ(follower->GetTransform()->Position(), Vector3(160.f, 90.f, 0.f))
        << "the new mode ties at once: the object goes where it had driven the bone";
}

TEST_F(BoneFollowerTest, AnUnknownBoneTiesNothingAndIsReportedOnce) {
    const auto stray = Follow("tail");
    stray->GetTransform()->SetPosition({5.f, 5.f, 0.f});
    Log().Clear();
    Frame();
    Frame();
    EXPECT_EQ(Log().Count("has no bone 'tail'"), 1);
    EXPECT_EQ(stray->GetTransform()->Position(), Vector3(5.f, 5.f, 0.f));
    EXPECT_FALSE(skeleton->SetBonePosition("tail", {}));
    EXPECT_FALSE(skeleton->BonePosition("tail"));
}

} // namespace bone_follower_test
} // namespace engine
