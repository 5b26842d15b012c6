#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/sprites/Sprite.h"

#include <string>
#include <utility>

namespace engine {

class SpriteRenderer;

/// Masks sprite renderers where its sprite, centred on its object, covers the world. With a
/// custom range it affects only renderers drawn above the back bound and up to the front bound
/// (layer first, then order); without one it affects every renderer.
class SpriteMask : public Component {
public:
    ~SpriteMask() override;

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    bool IsCustomRangeActive() const { return customRange_; }
    void SetCustomRangeActive(bool active) { customRange_ = active; }
    /// The front bound, included; "Default" and 0 unless set.
    void SetFrontBound(std::string layer, int order);
    /// The back bound, excluded; "Default" and 0 unless set.
    void SetBackBound(std::string layer, int order);

    /// Whether the mask is live and its sprite covers the world point.
    bool Covers(Vector2 worldPoint) const;
    /// Whether the renderer falls within the mask's range.
    bool Affects(const SpriteRenderer& renderer) const;

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        fields.Add("sprite", &SpriteMask::sprite_)
            .Add("customRange", &SpriteMask::customRange_)
            .Add("frontSortingLayer", &SpriteMask::frontLayer_)
            .Add("frontSortingOrder", &SpriteMask::frontOrder_)
            .Add("backSortingLayer", &SpriteMask::backLayer_)
            .Add("backSortingOrder", &SpriteMask::backOrder_);
    }

protected:
    Sprite sprite_;
    bool customRange_ = false;
    std::string frontLayer_ = "Default";
    int frontOrder_ = 0;
    std::string backLayer_ = "Default";
    int backOrder_ = 0;
};

} // namespace engine
