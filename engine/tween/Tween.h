#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class Transform;

/// One component of a position or scale.
enum class VectorAxis { X, Y, Z };

/// How a rotation tween turns from its start to its end rotation.
enum class RotationMode {
    Shortest, ///< The shortest way between the two orientations (at most half a turn).
    Full,     ///< Each Euler angle counts from its start value to its end value, so 0 to 360
              ///< is a whole turn and 350 to 10 turns back by 340 degrees.
};

/// A handle to a tween: a value driven from its start to an end value over a duration,
/// shaped by an ease (see TweenHandle for the options, controls and lifetime).
///
/// Values are read through a getter when the tween starts and written through a setter on
/// every update; the transform tweens target their transform, the getter and setter tweens
/// target what `SetTarget` names. Durations are seconds; negative or non-finite ones are
/// taken as 0 with a warning. A transform that is missing or destroyed at creation writes an
/// error line and gives an empty handle.
class Tween final : public TweenHandle<Tween> {
public:
    Tween() = default;

    /// Drives a value from what `getter` answers at the start to `end`, passing each value to
    /// `setter`. A getter or setter that throws is logged and stops its tween.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                    Vector2 end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration);

    /// A property of an engine object through its getter and setter members (the object's
    /// own or a base's), the object as the target:
    /// `Tween::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.f, 0.5f)`.
    template <class Owner, class T, class V>
    requires std::derived_from<Owner, T>
    static Tween To(const Ref<Owner>& target, V (T::*getter)() const, void (T::*setter)(V),
                    std::type_identity_t<V> end, float duration) {
        if (!CheckTarget(static_cast<bool>(target), "object")) return {};
        return To([target, getter] { return ((*target).*getter)(); },
                  [target, setter](V value) { ((*target).*setter)(value); }, end, duration)
            .SetTarget(target);
    }
    /// The alpha of a colour property of an engine object, keeping the colour's other channels
    /// as they are at each update:
    /// `Tween::Fade(image, &Graphic::GetColor, &Graphic::SetColor, 0.f, 1.f)`.
    template <class Owner, class T>
    requires std::derived_from<Owner, T>
    static Tween Fade(const Ref<Owner>& target, Color (T::*getter)() const,
                      void (T::*setter)(Color), float alpha, float duration) {
        if (!CheckTarget(static_cast<bool>(target), "object")) return {};
        return To([target, getter] { return ((*target).*getter)().a; },
                  [target, getter, setter](float value) {
                      Color color = ((*target).*getter)();
                      color.a = value;
                      ((*target).*setter)(color);
                  },
                  alpha, duration)
            .SetTarget(target);
    }

    /// Counts from `from` to `to`, passing each value to `onValue` (which may be empty).
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    /// The whole-number counter: each value is rounded to the nearest whole number (halves
    /// away from zero).
    static Tween Value(int from, int to, float duration, std::function<void(int)> onValue);

    /// Runs `callback` once after `seconds` (scaled time unless `SetIgnoreTimeScale`), unless
    /// the handle is killed first.
    static Tween DelayedCall(float seconds, std::function<void()> callback);

    /// Moves the world position.
    static Tween Move(const Ref<Transform>& transform, Vector3 position, float duration);
    /// Moves one axis of the world position.
    static Tween Move(const Ref<Transform>& transform, VectorAxis axis, float value,
                      float duration);
    static Tween MoveLocal(const Ref<Transform>& transform, Vector3 position, float duration);
    static Tween MoveLocal(const Ref<Transform>& transform, VectorAxis axis, float value,
                           float duration);
    /// Turns the world rotation to Euler angles `degrees`.
    static Tween Rotate(const Ref<Transform>& transform, Vector3 degrees, float duration,
                        RotationMode mode = RotationMode::Shortest);
    static Tween RotateLocal(const Ref<Transform>& transform, Vector3 degrees, float duration,
                             RotationMode mode = RotationMode::Shortest);
    /// Scales the local scale.
    static Tween Scale(const Ref<Transform>& transform, Vector3 scale, float duration);
    /// Scales the local scale to `scale` on every axis.
    static Tween Scale(const Ref<Transform>& transform, float scale, float duration);
    static Tween Scale(const Ref<Transform>& transform, VectorAxis axis, float value,
                       float duration);
    /// Moves the local position from where it is at the start along a Catmull-Rom curve through
    /// `points` (in the parent's space), at constant speed as measured with `resolution`
    /// samples per segment (at least 1). Relative points are offsets from the start. With no
    /// point away from the start the transform stays where it is.
    static Tween LocalPath(const Ref<Transform>& transform, std::vector<Vector3> points,
                           float duration, int resolution = 10);

private:
    friend class TweenHandle<Tween>;
    friend class Sequence;
    explicit Tween(std::shared_ptr<TweenState> state) : TweenHandle(std::move(state)) {}

    /// Registers a new tween with the engine's runner.
    static Tween Register(std::shared_ptr<TweenState> state);
    /// False, with an error line naming `what`, when the target is missing or destroyed.
    static bool CheckTarget(bool present, const char* what);
};

} // namespace engine
