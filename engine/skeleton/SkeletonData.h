#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One animation of a skeleton. Asset form: `{"name": "idle", "duration": 2.5}`.
struct SkeletonAnimation {
    std::string name;
    /// Seconds; a negative value is taken as 0 (with an error line) when the skeleton starts.
    float duration = 0.f;

    static void DescribeFields(FieldList<SkeletonAnimation>& fields);
};

/// A slot of a skeleton: a place that shows at most one attachment at a time.
/// Asset form: `{"name": "hat", "attachment": "hat_red"}`.
struct SkeletonSlot {
    std::string name;
    /// The attachment the slot shows in the setup pose when the skin gives none; empty for none.
    std::string attachment;

    static void DescribeFields(FieldList<SkeletonSlot>& fields);
};

/// A bone of a skeleton: a named point of the rig, placed in the skeleton's object space.
/// Asset form: `{"name": "rope", "position": [0, 120]}`.
struct SkeletonBone {
    std::string name;
    /// Where the bone stands in the setup pose.
    Vector3 position{};

    static void DescribeFields(FieldList<SkeletonBone>& fields);
};

/// What a skin shows in one slot.
struct SkinAttachment {
    std::string slot;
    std::string attachment;

    static void DescribeFields(FieldList<SkinAttachment>& fields);
};

/// A named set of attachments by slot. Asset form:
/// `{"name": "red", "attachments": [{"slot": "hat", "attachment": "hat_red"}]}`.
struct SkeletonSkin {
    std::string name;
    /// At most one entry per slot is used: the first.
    std::vector<SkinAttachment> attachments{};

    /// The attachment this skin puts in the slot, or null when it fills no such slot.
    const std::string* Find(std::string_view slot) const;
    /// Adds the other skin's attachments; where both fill a slot, the other's wins.
    void AddSkin(const SkeletonSkin& other);

    static void DescribeFields(FieldList<SkeletonSkin>& fields);
};

/// The authored description of a skeleton: its animations in authored order (game code
/// addresses them by index in this order), its skins, its slots, its bones and the default
/// cross-fade. Level assets declare it inline in the skeleton's `data` field:
/// `{"animations": [...], "skins": [...], "slots": [...], "bones": [...], "defaultMix": 0.2}`.
struct SkeletonData {
    std::vector<SkeletonAnimation> animations{};
    std::vector<SkeletonSkin> skins{};
    std::vector<SkeletonSlot> slots{};
    std::vector<SkeletonBone> bones{};
    /// Seconds of cross-fade given to an entry that replaces another on its track.
    float defaultMix = 0.2f;

    /// The first animation of that name, or null.
    const SkeletonAnimation* FindAnimation(std::string_view name) const;
    /// Position of the first animation of that name in the authored order, or -1.
    int AnimationIndex(std::string_view name) const;
    const SkeletonSkin* FindSkin(std::string_view name) const;
    const SkeletonSlot* FindSlot(std::string_view name) const;
    /// Position of the first bone of that name in the authored order, or -1.
    int BoneIndex(std::string_view name) const;
    /// True when the slot's setup attachment or any skin names this attachment for the slot.
    bool HasAttachment(std::string_view slot, std::string_view attachment) const;

    static void DescribeFields(FieldList<SkeletonData>& fields);
};

} // namespace engine
