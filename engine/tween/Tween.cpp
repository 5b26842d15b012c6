#include "engine/tween/Tween.h"

#include "engine/log/EngineLog.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenRunner.h"

#include <cassert>
#include <cmath>
#include <optional>
#include <string>

namespace engine {

namespace {

/// The arithmetic a value tween needs of its value type.
template <class T> struct Blend {
    static T Sum(T a, T b) { return a + b; }
    static T Difference(T a, T b) { return a - b; }
    static T At(T start, T change, float k) { return start + change * k; }
};

template <> struct Blend<int> {
    static int Sum(int a, int b) { return a + b; }
    static int Difference(int a, int b) { return a - b; }
    static int At(int start, int change, float k) {
        return static_cast<int>(std::lround(start + static_cast<double>(change) * k));
    }
};

template <> struct Blend<Color> {
    static Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Difference(Color a, Color b) {
        return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    }
    static Color At(Color start, Color change, float k) {
        return {start.r + change.r * k, start.g + change.g * k, start.b + change.b * k,
                start.a + change.a * k};
    }
};

/// How far along the whole run an eased cycle is: incremental loops add one cycle per loop.
float Progress(const TweenState& tween, std::int64_t cycle, float eased) {
    return tween.loopType == LoopType::Incremental ? eased + static_cast<float>(cycle) : eased;
}

/// A value read through a getter at the start and written through a setter.
template <class T> class ValueTween final : public TweenState {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds)
        : TweenState(seconds), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

protected:
    bool Begin() override {
        if (!Access([this] { start_ = getter_(); })) return false;
        if (relative) end_ = Blend<T>::Sum(start_, end_);
        change_ = Blend<T>::Difference(end_, start_);
        return true;
    }
    void Render(std::int64_t cycle, float eased) override {
        if (!setter_) return;
        float k = Progress(*this, cycle, eased);
        // The ends are exact, whatever the float noise of start + (end - start).
        T value = k == 0.f ? start_ : k == 1.f ? end_ : Blend<T>::At(start_, change_, k);
        Access([&] { setter_(value); });
    }
    void Release() override {
        getter_ = nullptr;
        setter_ = nullptr;
        TweenState::Release();
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    T change_{};
};

/// A rotation, turned about one axis (shortest) or angle by angle (full).
class RotationTween final : public TweenState {
public:
    RotationTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                  Vector3 degrees, RotationMode mode, float seconds)
        : TweenState(seconds), getter_(std::move(getter)), setter_(std::move(setter)),
          endDegrees_(degrees), mode_(mode) {}

protected:
    bool Begin() override {
        if (!Access([this] { start_ = getter_(); })) return false;
        startDegrees_ = start_.ToEuler();
        Vector3 end = relative ? startDegrees_ + endDegrees_ : endDegrees_;
        changeDegrees_ = end - startDegrees_;
        // The turn that takes the start to the end, the short way round.
        Quaternion turn = Quaternion::FromEuler(end) * start_.Inverse();
        if (turn.w < 0.f) turn = {-turn.x, -turn.y, -turn.z, -turn.w};
        float sine = Vector3(turn.x, turn.y, turn.z).Length();
        turnRadians_ = 2.f * std::atan2(sine, turn.w);
        turnAxis_ = sine > 1e-7f ? Vector3(turn.x, turn.y, turn.z) / sine : Vector3(0, 0, 1);
        return true;
    }
    void Render(std::int64_t cycle, float eased) override {
        float k = Progress(*this, cycle, eased);
        Quaternion rotation;
        if (mode_ == RotationMode::Full) {
            rotation = Quaternion::FromEuler(startDegrees_ + changeDegrees_ * k);
        } else {
            float half = turnRadians_ * k * 0.5f;
            Vector3 axis = turnAxis_ * std::sin(half);
            rotation = Quaternion{axis.x, axis.y, axis.z, std::cos(half)} * start_;
        }
        Access([&] { setter_(rotation); });
    }
    void Release() override {
        getter_ = nullptr;
        setter_ = nullptr;
        TweenState::Release();
    }

private:
    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    Vector3 endDegrees_;
    RotationMode mode_;
    Quaternion start_;
    Vector3 startDegrees_;
    Vector3 changeDegrees_;
    Vector3 turnAxis_;
    float turnRadians_ = 0.f;
};

/// The local position along a curve from the start through the given points.
class PathTween final : public TweenState {
public:
    PathTween(Ref<Transform> transform, std::vector<Vector3> points, int resolution, float seconds)
        : TweenState(seconds), transform_(std::move(transform)), points_(std::move(points)),
          resolution_(resolution) {}

protected:
    bool Begin() override {
        Vector3 start = transform_->LocalPosition();
        std::vector<Vector3> route{start};
        for (const Vector3& point : points_) route.push_back(relative ? start + point : point);
        path_.emplace(route, resolution_);
        return true;
    }
    void Render(std::int64_t cycle, float eased) override {
        Vector3 position = path_->Evaluate(eased);
        if (loopType == LoopType::Incremental)
            position += (path_->End() - path_->Start()) * static_cast<float>(cycle);
        transform_->SetLocalPosition(position);
    }
    void Release() override {
        transform_.Reset();
        TweenState::Release();
    }

private:
    Ref<Transform> transform_;
    std::vector<Vector3> points_;
    int resolution_;
    std::optional<CatmullRomPath> path_;
};

/// A tween that only takes time: delayed calls.
class WaitTween final : public TweenState {
public:
    using TweenState::TweenState;

protected:
    bool Begin() override { return true; }
    void Render(std::int64_t, float) override {}
};

float AxisOf(Vector3 vector, VectorAxis axis) {
    switch (axis) {
    case VectorAxis::X:
        return vector.x;
    case VectorAxis::Y:
        return vector.y;
    case VectorAxis::Z:
        return vector.z;
    }
    return vector.x;
}

Vector3 WithComponent(Vector3 vector, VectorAxis axis, float value) {
    switch (axis) {
    case VectorAxis::X:
        vector.x = value;
        break;
    case VectorAxis::Y:
        vector.y = value;
        break;
    case VectorAxis::Z:
        vector.z = value;
        break;
    }
    return vector;
}

using VectorGetter = Vector3 (Transform::*)() const;
using VectorSetter = void (Transform::*)(Vector3);

/// A transform's vector property as a getter and setter pair.
template <class Value, class Getter, class Setter>
std::shared_ptr<TweenState> TransformValue(const Ref<Transform>& transform, Getter getter,
                                           Setter setter, Value end, float duration) {
    auto state = std::make_shared<ValueTween<Value>>(
        [transform, getter] { return ((*transform).*getter)(); },
        [transform, setter](Value value) { ((*transform).*setter)(value); }, end, duration);
    state->target = transform;
    return state;
}

/// One component of a transform's vector property.
std::shared_ptr<TweenState> TransformAxis(const Ref<Transform>& transform, VectorGetter getter,
                                          VectorSetter setter, VectorAxis axis, float end,
                                          float duration) {
    auto state = std::make_shared<ValueTween<float>>(
        [transform, getter, axis] { return AxisOf(((*transform).*getter)(), axis); },
        [transform, getter, setter, axis](float value) {
            ((*transform).*setter)(WithComponent(((*transform).*getter)(), axis, value));
        },
        end, duration);
    state->target = transform;
    return state;
}

float Seconds(float duration) {
    return TweenState::ValidSeconds(duration, "duration");
}

} // namespace

Tween Tween::Register(std::shared_ptr<TweenState> state) {
    TweenRunner::Current().Add(state);
    return Tween(std::move(state));
}

bool Tween::CheckTarget(bool present, const char* what) {
    if (present) return true;
    EngineLog::Error(std::string("Tween on a missing or destroyed ") + what +
                     ": nothing is tweened.");
    return false;
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                float duration) {
    assert(getter && setter && "a tween needs a getter and a setter");
    return Register(std::make_shared<ValueTween<float>>(std::move(getter), std::move(setter), end,
                                                        Seconds(duration)));
}

Tween Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                float duration) {
    assert(getter && setter && "a tween needs a getter and a setter");
    return Register(std::make_shared<ValueTween<Vector2>>(std::move(getter), std::move(setter), end,
                                                          Seconds(duration)));
}

Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                float duration) {
    assert(getter && setter && "a tween needs a getter and a setter");
    return Register(std::make_shared<ValueTween<Vector3>>(std::move(getter), std::move(setter), end,
                                                          Seconds(duration)));
}

Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                float duration) {
    assert(getter && setter && "a tween needs a getter and a setter");
    return Register(std::make_shared<ValueTween<Color>>(std::move(getter), std::move(setter), end,
                                                        Seconds(duration)));
}

Tween Tween::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return Register(std::make_shared<ValueTween<float>>([from] { return from; }, std::move(onValue),
                                                        to, Seconds(duration)));
}

Tween Tween::Value(int from, int to, float duration, std::function<void(int)> onValue) {
    return Register(std::make_shared<ValueTween<int>>([from] { return from; }, std::move(onValue),
                                                      to, Seconds(duration)));
}

Tween Tween::DelayedCall(float seconds, std::function<void()> callback) {
    auto state = std::make_shared<WaitTween>(TweenState::ValidSeconds(seconds, "delay"));
    state->onComplete = std::move(callback);
    return Register(std::move(state));
}

Tween Tween::Move(const Ref<Transform>& transform, Vector3 position, float duration) {
    if (!CheckTarget(static_cast<bool>(transform), "transform")) return {};
    return Register(TransformValue(transform, &Transform::Position, &Transform::SetPosition,
                                   position, Seconds(duration)));
}

Tween Tween::Move(const Ref<Transform>& transform, VectorAxis axis, float value, float duration) {
    if (!CheckTarget(static_cast<bool>(transform), "transform")) return {};
    return Register(TransformAxis(transform, &Transform::Position, &Transform::SetPosition, axis,
                                  value, Seconds(duration)));
}

Tween Tween::MoveLocal(const Ref<Transform>& transform, Vector3 position, float duration) {
    if (!CheckTarget(static_cast<bool>(transform), "transform")) return {};
    return Register(TransformValue(transform, &Transform::LocalPosition,
                                   &Transform::SetLocalPosition, position, Seconds(duration)));
}

Tween Tween::MoveLocal(const Ref<Transform>& transform, VectorAxis axis, float value,
                       float duration) {
    if (!CheckTarget(static_cast<bool>(transform), "transform")) return {};
    return Register(TransformAxis(transform, &Transform::LocalPosition,
                                  &Transform::SetLocalPosition, axis, value, Seconds(duration)));
}

Tween Tween::Rotate(const Ref<Transform>& transform, Vector3 degrees, float duration,
                    RotationMode mode) {
    if (!CheckTarget(static_cast<bool>(transform), "transform")) return {};
    auto state = std::make_shared<RotationTween>(
        [transform] { return transform->Rotation(); },
        [transform](Quaternion rotation) { transform->SetRotation(rotation); }, degrees, mode,
        Seconds(duration));
    state->target = transform;
    return Register(std::move(state));
}

Tween Tween::RotateLocal(const Ref<Transform>& transform, Vector3 degrees, float duration,
                         RotationMode mode) {
    if (!CheckTarget(static_cast<bool>(transform), "transform")) return {};
    auto state = std::make_shared<RotationTween>(
        [transform] { return transform->LocalRotation(); },
        [transform](Quaternion rotation) { transform->SetLocalRotation(rotation); }, degrees, mode,
        Seconds(duration));
    state->target = transform;
    return Register(std::move(state));
}

Tween Tween::Scale(const Ref<Transform>& transform, Vector3 scale, float duration) {
    if (!CheckTarget(static_cast<bool>(transform), "transform")) return {};
    return Register(TransformValue(transform, &Transform::LocalScale, &Transform::SetLocalScale,
                                   scale, Seconds(duration)));
}

Tween Tween::Scale(const Ref<Transform>& transform, float scale, float duration) {
    return Scale(transform, Vector3(scale, scale, scale), duration);
}

Tween Tween::Scale(const Ref<Transform>& transform, VectorAxis axis, float value, float duration) {
    if (!CheckTarget(static_cast<bool>(transform), "transform")) return {};
    return Register(TransformAxis(transform, &Transform::LocalScale, &Transform::SetLocalScale,
                                  axis, value, Seconds(duration)));
}

Tween Tween::LocalPath(const Ref<Transform>& transform, std::vector<Vector3> points, float duration,
                       int resolution) {
    if (!CheckTarget(static_cast<bool>(transform), "transform")) return {};
    auto state =
        std::make_shared<PathTween>(transform, std::move(points), resolution, Seconds(duration));
    state->target = transform;
    return Register(std::move(state));
}

} // namespace engine
