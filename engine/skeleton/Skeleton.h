#pragma once

#include "engine/object/Component.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/util/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SkeletonDefinition {
    SkeletonData data{};
    /// The animation track 0 starts with; empty means the first animation.
    std::string animation{};
    /// Whether the starting animation loops.
    bool loop = false;
    /// The data's skin shown from the start; empty means none (slots show their setup
    /// attachments).
    std::string skin{};
    /// 1 plays at normal speed, 0 freezes; negative values are taken as 0.
    float timeScale = 1.f;
};

/// A skeletal animation: an animation state with numbered tracks, a skin and the attachments
/// its slots show. Its asset fields are those of `SkeletonDefinition` ("data", "animation",
/// "loop", "skin", "timeScale").
///
/// Track 0 holds the starting animation from the start, so game code can restart, pause and
/// time it without setting one first; a skeleton without animations starts with an empty track
/// 0, and the operations that need an entry there then fail with an error line. The playback
/// state is built on first use (creation or the first call), after the asset bound the fields.
///
/// While live, the skeleton advances once per frame (at the skeletons stage) by the frame's
/// scaled time times its own time scale; completions are raised during that advance, after the
/// entry's time moved. Main thread only.
class Skeleton final : public Component {
public:
    Skeleton() = default;
    explicit Skeleton(SkeletonDefinition definition);

    const SkeletonData& Data() const { return data_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    /// Time scale 0: the skeleton holds its current pose.
    void Pause() { SetTimeScale(0.f); }
    /// Time scale 1.
    void Play() { SetTimeScale(1.f); }
    /// The asset's loop setting: whether the starting animation loops once the skeleton starts.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    /// How the sprite masks whose range includes it crop it (none by default).
    SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }

    /// Makes the named animation the current entry of the track (created when missing), the
    /// previous entry ending. The new entry fades in over the data's default mix when it
    /// replaces one, else cuts. An unknown name writes an error line, changes nothing and
    /// answers null.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
    /// The track's current entry; null when the track is empty or missing.
    std::shared_ptr<TrackEntry> CurrentEntry(int track = 0) const;
    /// Ends the track's current entry and leaves the track empty.
    void ClearTrack(int track);
    int TrackCount() const;
    /// Sets the track time of the track's current entry; with no entry, writes an error line
    /// and answers false.
    bool SetTime(float seconds, int track = 0);

    /// Raised for every entry of every track, after the entry's own event.
    Event<TrackEntry&>& Completed() { return completed_; }
    Event<TrackEntry&>& Ended() { return ended_; }

    /// The skin in use; its name is empty when there is none.
    const SkeletonSkin& Skin() const;
    /// Uses the data's skin of that name; an unknown name writes an error line and answers
    /// false. Attachments change only with the setup pose or `SetAttachment`.
    bool SetSkin(std::string_view name);
    void SetSkin(SkeletonSkin skin);
    /// Builds one skin named "default" from the data's skins of these names, in order (a later
    /// skin wins a slot both fill), uses it and puts the slots in the setup pose. An unknown
    /// name writes an error line and changes nothing.
    bool MergeSkins(const std::vector<std::string>& skinNames);
    /// Every slot shows what the skin puts there, else its setup attachment.
    void SetSlotsToSetupPose();
    /// Shows the attachment in the slot; empty hides the slot. An unknown slot, or an
    /// attachment that neither the slot nor any skin of the data names, writes an error line
    /// and changes nothing.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    /// What the slot shows; empty for nothing or an unknown slot.
    std::string Attachment(std::string_view slot) const;

    /// Where the bone stands now, in the skeleton's object space (its setup position until
    /// something moves it); an unknown bone writes an error line and answers nothing.
    std::optional<Vector3> BonePosition(std::string_view bone) const;
    /// Moves the bone to `position`, in the skeleton's object space; an unknown bone writes an
    /// error line and answers false.
    bool SetBonePosition(std::string_view bone, Vector3 position);

    static void DescribeFields(FieldList<Skeleton>& fields);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SkeletonSystem;

    /// Moves every track forward by scaled frame seconds times the time scale.
    void Advance(float seconds);
    void EnsureStarted() const;
    void Start();
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    void Fail(std::string_view problem) const;

    // Asset fields.
    SkeletonData data_;
    std::string animation_;
    bool loop_ = false;
    std::string skin_;
    float timeScale_ = 1.f;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;

    // Playback state, built by EnsureStarted.
    bool started_ = false;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    SkeletonSkin currentSkin_;
    std::vector<std::string> attachments_; ///< By slot index of the data.
    std::vector<Vector3> bonePositions_;   ///< By bone index of the data.
    Event<TrackEntry&> completed_;
    Event<TrackEntry&> ended_;
};

} // namespace engine
