// Stands in for the rating popup's star with the least the popup needs for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/sprites/Sprite.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

/// One star of the rating popup: its holder image shows the filled or the default sprite.
class RateStars : public engine::Component {
public:
    /// The holder image gets the filled sprite.
    void ApplyRate();
    /// The holder image gets the default sprite.
    void ResetRate();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("holder", &RateStars::holder)
            .Add("filledSprite", &RateStars::filledSprite)
            .Add("defaultSprite", &RateStars::defaultSprite);
    }

    engine::Ref<engine::Image> holder;
    engine::Sprite filledSprite;
    engine::Sprite defaultSprite;
};

} // namespace game
