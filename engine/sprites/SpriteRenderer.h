#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/sprites/Sprite.h"

#include <string>
#include <utility>

namespace engine {

/// How a sprite renderer reacts to the sprite masks whose range includes it.
enum class SpriteMaskInteraction {
    None = 0,               ///< Masks do not affect it.
    VisibleInsideMask = 1,  ///< Drawn only where a mask covers it.
    VisibleOutsideMask = 2, ///< Drawn only where no mask covers it.
};

/// Draws a sprite centred on its object, in world space. Nothing is rendered; the state is kept
/// so game code and tests can read what would show.
class SpriteRenderer : public Component {
public:
    ~SpriteRenderer() override;

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    /// White by default; alpha 0 is fully transparent.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// Sets the colour's alpha alone.
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    /// "Default" unless set; see SortingLayers.
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string layer) { sortingLayer_ = std::move(layer); }
    /// Higher orders draw above lower ones of the same layer; 0 by default.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// Compares as drawing order (layer, then order).
    std::pair<int, int> SortingKey() const;

    SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }

    /// Whether the renderer would draw at the world point: live, with a sprite covering the
    /// point, not fully transparent, and allowed there by its mask interaction.
    bool IsVisibleAt(Vector2 worldPoint) const;

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        fields.Add("sprite", &SpriteRenderer::sprite_)
            .Add("color", &SpriteRenderer::color_)
            .Add("flipX", &SpriteRenderer::flipX_)
            .Add("flipY", &SpriteRenderer::flipY_)
            .Add("sortingLayer", &SpriteRenderer::sortingLayer_)
            .Add("sortingOrder", &SpriteRenderer::sortingOrder_)
            .Add("maskInteraction", &SpriteRenderer::maskInteraction_);
    }

protected:
    Sprite sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

} // namespace engine
