#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine {

namespace {

template <class T> const T* FindByName(const std::vector<T>& list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.name == name; });
    return it == list.end() ? nullptr : &*it;
}

} // namespace

void SkeletonAnimation::DescribeFields(FieldList<SkeletonAnimation>& fields) {
    fields.Add("name", &SkeletonAnimation::name).Add("duration", &SkeletonAnimation::duration);
}

void SkeletonSlot::DescribeFields(FieldList<SkeletonSlot>& fields) {
    fields.Add("name", &SkeletonSlot::name).Add("attachment", &SkeletonSlot::attachment);
}

void SkeletonBone::DescribeFields(FieldList<SkeletonBone>& fields) {
    fields.Add("name", &SkeletonBone::name).Add("position", &SkeletonBone::position);
}

void SkinAttachment::DescribeFields(FieldList<SkinAttachment>& fields) {
    fields.Add("slot", &SkinAttachment::slot).Add("attachment", &SkinAttachment::attachment);
}

const std::string* SkeletonSkin::Find(std::string_view slot) const {
    auto it = std::find_if(attachments.begin(), attachments.end(),
                           [&](const SkinAttachment& a) { return a.slot == slot; });
    return it == attachments.end() ? nullptr : &it->attachment;
}

void SkeletonSkin::AddSkin(const SkeletonSkin& other) {
    for (const auto& entry : other.attachments) {
        auto it = std::find_if(attachments.begin(), attachments.end(),
                               [&](const SkinAttachment& a) { return a.slot == entry.slot; });
        if (it == attachments.end())
            attachments.push_back(entry);
        else
            it->attachment = entry.attachment;
    }
}

void SkeletonSkin::DescribeFields(FieldList<SkeletonSkin>& fields) {
    fields.Add("name", &SkeletonSkin::name).Add("attachments", &SkeletonSkin::attachments);
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    return FindByName(animations, name);
}

int SkeletonData::AnimationIndex(std::string_view name) const {
    const auto* animation = FindAnimation(name);
    return animation ? static_cast<int>(animation - animations.data()) : -1;
}

const SkeletonSkin* SkeletonData::FindSkin(std::string_view name) const {
    return FindByName(skins, name);
}

const SkeletonSlot* SkeletonData::FindSlot(std::string_view name) const {
    return FindByName(slots, name);
}

int SkeletonData::BoneIndex(std::string_view name) const {
    const auto* bone = FindByName(bones, name);
    return bone ? static_cast<int>(bone - bones.data()) : -1;
}

bool SkeletonData::HasAttachment(std::string_view slot, std::string_view attachment) const {
    const auto* data = FindSlot(slot);
    if (data && data->attachment == attachment) return true;
    return std::any_of(skins.begin(), skins.end(), [&](const SkeletonSkin& skin) {
        const auto* found = skin.Find(slot);
        return found && *found == attachment;
    });
}

void SkeletonData::DescribeFields(FieldList<SkeletonData>& fields) {
    fields.Add("animations", &SkeletonData::animations)
        .Add("skins", &SkeletonData::skins)
        .Add("slots", &SkeletonData::slots)
        .Add("bones", &SkeletonData::bones)
        .Add("defaultMix", &SkeletonData::defaultMix);
}

} // namespace engine
