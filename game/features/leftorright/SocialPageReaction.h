#pragma once

#include "engine/sprites/Sprite.h"
#include "game/core/CustomBehaviour.h"

#include <functional>

namespace engine {
class Image;
} // namespace engine

namespace game {

/// One floating reaction of the broadcast: pops in, rises and fades out.
class SocialPageReaction : public CustomBehaviour {
public:
    /// Shows `sprite`, grows in 0.25 s, then rises 100 units in 2 s while fading in 1.5 s; then
    /// `complete`.
    void Init(const engine::Sprite& sprite, std::function<void()> complete);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("icon", &SocialPageReaction::icon);
    }

    engine::Ref<engine::Image> icon;
};

} // namespace game
