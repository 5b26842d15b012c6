#include "engine/skeleton/Skeleton.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/skeleton/SkeletonSystem.h"

#include <algorithm>
#include <cassert>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(Skeleton);

Skeleton::Skeleton(SkeletonDefinition definition)
    : data_(std::move(definition.data)), animation_(std::move(definition.animation)),
      loop_(definition.loop), skin_(std::move(definition.skin)),
      timeScale_(std::max(0.f, definition.timeScale)) {}

void Skeleton::DescribeFields(FieldList<Skeleton>& fields) {
    fields.Add("data", &Skeleton::data_)
        .Add("animation", &Skeleton::animation_)
        .Add("loop", &Skeleton::loop_)
        .Add("skin", &Skeleton::skin_)
        .Add("timeScale", &Skeleton::timeScale_);
}

void Skeleton::OnCreate() {
    EnsureStarted();
}

void Skeleton::OnEnable() {
    Engine::Current().GetSystem<SkeletonSystem>().Add(Self<Skeleton>().Shared());
}

void Skeleton::OnDisable() {
    if (auto* system = Engine::Current().FindSystem<SkeletonSystem>()) system->Remove(this);
}

void Skeleton::Fail(std::string_view problem) const {
    std::string message = "Skeleton '" + DisplayName() + "' ";
    message += problem;
    message += ".";
    EngineLog::Error(message);
}

void Skeleton::EnsureStarted() const {
    // Every skeleton is made non-const by its scene object, so building the state lazily from a
    // const accessor is sound.
    if (!started_) const_cast<Skeleton*>(this)->Start();
}

void Skeleton::Start() {
    started_ = true;
    timeScale_ = std::max(0.f, timeScale_);
    for (auto& animation : data_.animations) {
        if (animation.duration < 0.f) {
            Fail("has the animation '" + animation.name +
                 "' with a negative duration; it lasts 0 s");
            animation.duration = 0.f;
        }
    }

    tracks_.assign(1, nullptr);
    if (!data_.animations.empty()) {
        const auto* first = data_.FindAnimation(animation_);
        if (!first) {
            if (!animation_.empty())
                Fail("has no animation '" + animation_ +
                     "' to start with; it starts with the first");
            first = &data_.animations.front();
        }
        tracks_[0] = std::make_shared<TrackEntry>(0, first->name, first->duration, loop_);
    }

    if (!skin_.empty()) {
        if (const auto* skin = data_.FindSkin(skin_))
            currentSkin_ = *skin;
        else
            Fail("has no skin '" + skin_ + "' to start with; it starts without a skin");
    }
    attachments_.assign(data_.slots.size(), std::string());
    SetSlotsToSetupPose();
    bonePositions_.clear();
    for (const auto& bone : data_.bones) bonePositions_.push_back(bone.position);
}

void Skeleton::SetTimeScale(float scale) {
    if (!CheckAlive("Skeleton.SetTimeScale")) return;
    timeScale_ = std::max(0.f, scale);
}

std::shared_ptr<TrackEntry> Skeleton::SetAnimation(int track, std::string_view animation,
                                                   bool loop) {
    assert(track >= 0 && "track indices start at 0");
    if (!CheckAlive("Skeleton.SetAnimation")) return nullptr;
    EnsureStarted();
    const auto* data = data_.FindAnimation(animation);
    if (!data) {
        Fail("has no animation '" + std::string(animation) + "'");
        return nullptr;
    }
    auto index = static_cast<std::size_t>(track);
    if (tracks_.size() <= index) tracks_.resize(index + 1);
    auto entry = std::make_shared<TrackEntry>(track, data->name, data->duration, loop);
    auto previous = std::exchange(tracks_[index], entry);
    if (previous) {
        entry->mixingFrom_ = previous;
        entry->SetMixDuration(data_.defaultMix);
        previous->mixingFrom_.reset();
        EndEntry(previous);
    }
    return entry;
}

std::shared_ptr<TrackEntry> Skeleton::CurrentEntry(int track) const {
    EnsureStarted();
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)];
}

void Skeleton::ClearTrack(int track) {
    if (!CheckAlive("Skeleton.ClearTrack")) return;
    EnsureStarted();
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    if (auto previous = std::exchange(tracks_[static_cast<std::size_t>(track)], nullptr))
        EndEntry(previous);
}

int Skeleton::TrackCount() const {
    EnsureStarted();
    return static_cast<int>(tracks_.size());
}

bool Skeleton::SetTime(float seconds, int track) {
    if (!CheckAlive("Skeleton.SetTime")) return false;
    auto entry = CurrentEntry(track);
    if (!entry) {
        Fail("has no animation on track " + std::to_string(track) + " to set the time of");
        return false;
    }
    entry->SetTrackTime(seconds);
    return true;
}

void Skeleton::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    entry->hasEnded_ = true;
    entry->ended_.Raise(*entry);
    ended_.Raise(*entry);
}

void Skeleton::Advance(float seconds) {
    EnsureStarted();
    seconds *= timeScale_;
    if (seconds <= 0.f) return;
    // Handlers may replace entries or add tracks, so each track is read again by index.
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        auto entry = tracks_[i];
        if (!entry) continue;
        int completions = entry->Advance(seconds);
        for (int n = 0; n < completions && tracks_[i] == entry && !IsDestroyed(); ++n) {
            entry->completed_.Raise(*entry);
            completed_.Raise(*entry);
        }
    }
}

const SkeletonSkin& Skeleton::Skin() const {
    EnsureStarted();
    return currentSkin_;
}

bool Skeleton::SetSkin(std::string_view name) {
    if (!CheckAlive("Skeleton.SetSkin")) return false;
    const auto* skin = data_.FindSkin(name);
    if (!skin) {
        Fail("has no skin '" + std::string(name) + "'");
        return false;
    }
    SetSkin(*skin);
    return true;
}

void Skeleton::SetSkin(SkeletonSkin skin) {
    if (!CheckAlive("Skeleton.SetSkin")) return;
    EnsureStarted();
    currentSkin_ = std::move(skin);
}

bool Skeleton::MergeSkins(const std::vector<std::string>& skinNames) {
    if (!CheckAlive("Skeleton.MergeSkins")) return false;
    SkeletonSkin merged{.name = "default", .attachments = {}};
    for (const auto& name : skinNames) {
        const auto* skin = data_.FindSkin(name);
        if (!skin) {
            Fail("has no skin '" + name + "' to merge");
            return false;
        }
        merged.AddSkin(*skin);
    }
    SetSkin(std::move(merged));
    SetSlotsToSetupPose();
    return true;
}

void Skeleton::SetSlotsToSetupPose() {
    if (!CheckAlive("Skeleton.SetSlotsToSetupPose")) return;
    EnsureStarted();
    for (std::size_t i = 0; i < data_.slots.size(); ++i) {
        const auto* fromSkin = currentSkin_.Find(data_.slots[i].name);
        attachments_[i] = fromSkin ? *fromSkin : data_.slots[i].attachment;
    }
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    if (!CheckAlive("Skeleton.SetAttachment")) return false;
    EnsureStarted();
    const auto* data = data_.FindSlot(slot);
    if (!data) {
        Fail("has no slot '" + std::string(slot) + "'");
        return false;
    }
    if (!attachment.empty() && !data_.HasAttachment(slot, attachment)) {
        Fail("has no attachment '" + std::string(attachment) + "' for the slot '" +
             std::string(slot) + "'");
        return false;
    }
    attachments_[static_cast<std::size_t>(data - data_.slots.data())] = attachment;
    return true;
}

std::string Skeleton::Attachment(std::string_view slot) const {
    EnsureStarted();
    const auto* data = data_.FindSlot(slot);
    return data ? attachments_[static_cast<std::size_t>(data - data_.slots.data())] : std::string();
}

std::optional<Vector3> Skeleton::BonePosition(std::string_view bone) const {
    EnsureStarted();
    const int index = data_.BoneIndex(bone);
    if (index < 0) {
        Fail("has no bone '" + std::string(bone) + "'");
        return std::nullopt;
    }
    return bonePositions_[static_cast<std::size_t>(index)];
}

bool Skeleton::SetBonePosition(std::string_view bone, Vector3 position) {
    if (!CheckAlive("Skeleton.SetBonePosition")) return false;
    EnsureStarted();
    const int index = data_.BoneIndex(bone);
    if (index < 0) {
        Fail("has no bone '" + std::string(bone) + "'");
        return false;
    }
    bonePositions_[static_cast<std::size_t>(index)] = position;
    return true;
}

} // namespace engine
