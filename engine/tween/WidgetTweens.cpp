#include "engine/tween/WidgetTweens.h"

#include "engine/sprites/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace engine {

Tween FadeTo(const Ref<Graphic>& graphic, float alpha, float seconds) {
    return Tween::Fade(graphic, &Graphic::GetColor, &Graphic::SetColor, alpha, seconds);
}

Tween FadeTo(const Ref<SpriteRenderer>& renderer, float alpha, float seconds) {
    return Tween::Fade(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, alpha,
                       seconds);
}

Tween FadeTo(const Ref<CanvasGroup>& group, float alpha, float seconds) {
    return Tween::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween ColorTo(const Ref<Graphic>& graphic, Color color, float seconds) {
    return Tween::To(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween ColorTo(const Ref<SpriteRenderer>& renderer, Color color, float seconds) {
    return Tween::To(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, color,
                     seconds);
}

Tween ValueTo(const Ref<Slider>& slider, float value, float seconds) {
    return Tween::To(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

} // namespace engine
