#include "game/core/tools/Extensions.h"

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "framework/runtime/Coroutines.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace game::Scripts {
namespace {

engine::Vector3 Mix(engine::Vector3 from, engine::Vector3 to, float share) {
    return engine::Vector3::Lerp(from, to, share);
}

engine::Color Mix(engine::Color from, engine::Color to, float share) {
    return engine::Color::Lerp(from, to, share);
}

/// The one stepping loop behind the four routines; `owner` tells whether the target still
/// lives, `endOf` gives the end value from the start value.
template <class Value>
engine::Routine StepTowards(engine::Ref<engine::Component> owner, std::function<Value()> read,
                            std::function<void(Value)> write, std::function<Value(Value)> endOf,
                            float duration) {
    if (!owner) co_return;
    const Value start = read();
    const Value end = endOf(start);
    float elapsed = 0.f;
    float share = 0.f;
    while (true) {
        write(Mix(start, end, std::clamp(share, 0.f, 1.f)));
        elapsed += engine::Time::Delta();
        share = duration > 0.f ? elapsed / duration : 1.f;
        co_await engine::NextFrame();
        if (!owner) co_return;
        if (share >= 1.f) break;
    }
    write(end);
}

engine::Routine ScaleTo(const engine::Ref<engine::Transform>& transform, engine::Vector3 end,
                        float duration) {
    return StepTowards<engine::Vector3>(
        transform, [transform] { return transform->LocalScale(); },
        [transform](engine::Vector3 scale) { transform->SetLocalScale(scale); },
        [end](engine::Vector3) { return end; }, duration);
}

engine::Routine FadeTo(const engine::Ref<engine::Image>& image, float alpha, float duration) {
    return StepTowards<engine::Color>(
        image, [image] { return image->GetColor(); },
        [image](engine::Color color) { image->SetColor(color); },
        [alpha](engine::Color start) {
            start.a = alpha;
            return start;
        },
        duration);
}

} // namespace

engine::Routine Extensions::ScaleIn(const engine::Ref<engine::Transform>& transform,
                                    float duration) {
    return ScaleTo(transform, engine::Vector3::One(), duration);
}

engine::Routine Extensions::ScaleOut(const engine::Ref<engine::Transform>& transform,
                                     float duration) {
    return ScaleTo(transform, engine::Vector3{}, duration);
}

engine::Routine Extensions::FadeIn(const engine::Ref<engine::Image>& image, float duration) {
    return FadeTo(image, 1.f, duration);
}

engine::Routine Extensions::FadeOut(const engine::Ref<engine::Image>& image, float duration) {
    return FadeTo(image, 0.f, duration);
}

engine::RoutineHandle Extensions::Start(engine::Routine routine) {
    return framework::Coroutines::Extensions::Start(std::move(routine));
}

void Extensions::Stop(const engine::RoutineHandle& handle) {
    framework::Coroutines::Extensions::Stop(handle);
}

} // namespace game::Scripts
