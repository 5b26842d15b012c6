#pragma once

#include "engine/sprites/Sprite.h"
#include "engine/ui/Graphic.h"

#include <utility>

namespace engine {

/// A UI picture: a sprite drawn over its rect, tinted by its colour.
class Image : public Graphic {
public:
    ~Image() override;

    /// None by default.
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    /// Share of the picture shown by a filled image, 0..1 (clamped); 1 by default.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    /// Sizes the rect transform to the sprite; nothing without a rect transform or a sprite.
    void SetNativeSize();

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        Graphic::DescribeFields(fields);
        fields.Add("sprite", &Image::sprite_).Add("fillAmount", &Image::fillAmount_);
    }

protected:
    Sprite sprite_;
    float fillAmount_ = 1.f;
};

} // namespace engine
