#include "engine/skeleton/BoneFollower.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"

#include <utility>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(BoneFollower);

BoneFollower::BoneFollower(Ref<Skeleton> skeleton, std::string bone, BoneFollowMode mode)
    : skeleton_(std::move(skeleton)), bone_(std::move(bone)), mode_(mode) {}

// Out of line, so that any use of the type links this file and its registration.
BoneFollower::~BoneFollower() = default;

void BoneFollower::DescribeFields(FieldList<BoneFollower>& fields) {
    fields.Add("skeleton", &BoneFollower::skeleton_)
        .Add("bone", &BoneFollower::bone_)
        .Add("mode", &BoneFollower::mode_);
}

void BoneFollower::SetMode(BoneFollowMode mode) {
    mode_ = mode;
    Tie();
}

void BoneFollower::OnStart() {
    if (!skeleton_) {
        EngineLog::Error("BoneFollower '" + DisplayName() + "' has no skeleton to follow.");
    } else if (skeleton_->Data().BoneIndex(bone_) < 0) {
        EngineLog::Error("BoneFollower '" + DisplayName() + "': the skeleton has no bone '" +
                         bone_ + "'.");
    }
}

void BoneFollower::OnAfterFrame() {
    Tie();
}

void BoneFollower::Tie() {
    if (!skeleton_ || skeleton_->IsDestroyed() || skeleton_->Data().BoneIndex(bone_) < 0) return;
    const auto rig = skeleton_->GetTransform();
    if (mode_ == BoneFollowMode::FollowBone) {
        if (const auto bone = skeleton_->BonePosition(bone_)) {
            GetTransform()->SetPosition(rig->TransformPoint(*bone));
        }
    } else {
        skeleton_->SetBonePosition(bone_, rig->InverseTransformPoint(GetTransform()->Position()));
    }
}

} // namespace engine
