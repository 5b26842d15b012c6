#pragma once

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Slider;
class SpriteRenderer;

// One-line tweens of the widgets' fades, colours and values. Each targets its component, so it
// stops silently once the component or its object is destroyed; a missing or destroyed
// component at creation writes an error line and gives an empty handle (see Tween).

/// Tweens the alpha of an image's or a text's colour, keeping its other channels.
Tween FadeTo(const Ref<Graphic>& graphic, float alpha, float seconds);
/// Tweens the alpha of a sprite renderer's colour, keeping its other channels.
Tween FadeTo(const Ref<SpriteRenderer>& renderer, float alpha, float seconds);
/// Tweens a canvas group's alpha (0..1).
Tween FadeTo(const Ref<CanvasGroup>& group, float alpha, float seconds);

/// Tweens the whole colour, alpha included.
Tween ColorTo(const Ref<Graphic>& graphic, Color color, float seconds);
Tween ColorTo(const Ref<SpriteRenderer>& renderer, Color color, float seconds);

/// Tweens a slider's value; each step raises its value-changed listeners as `SetValue` does.
Tween ValueTo(const Ref<Slider>& slider, float value, float seconds);

} // namespace engine
