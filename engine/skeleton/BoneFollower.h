#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {

class Skeleton;

/// Which way a bone follower ties its object to its bone.
enum class BoneFollowMode {
    /// The object is put where the animated bone stands.
    FollowBone = 0,
    /// The bone is put where the object stands.
    DriveBone = 1,
};

/// Ties its object to a bone of a skeleton: once per frame, after the skeletons have advanced,
/// the object follows the bone or the bone follows the object, as the mode says. Asset fields:
/// "skeleton", "bone", "mode" (0: follow the bone, 1: drive it). A missing skeleton or an
/// unknown bone ties nothing; it is reported once, when the follower starts.
class BoneFollower final : public Component {
public:
    BoneFollower() = default;
    BoneFollower(Ref<Skeleton> skeleton, std::string bone,
                 BoneFollowMode mode = BoneFollowMode::FollowBone);
    ~BoneFollower() override;

    BoneFollowMode Mode() const { return mode_; }
    /// Switches the mode and ties the object and the bone at once in the new way.
    void SetMode(BoneFollowMode mode);
    const Ref<Skeleton>& GetSkeleton() const { return skeleton_; }
    const std::string& Bone() const { return bone_; }

    static void DescribeFields(FieldList<BoneFollower>& fields);

protected:
    void OnStart() override;
    void OnAfterFrame() override;

private:
    void Tie();

    Ref<Skeleton> skeleton_;
    std::string bone_;
    BoneFollowMode mode_ = BoneFollowMode::FollowBone;
};

} // namespace engine
