#include "engine/extras/touch/TouchGestures.h"

#include "engine/input/Camera.h"

namespace engine {

Vector2 TouchGestures::ScreenDelta(const std::vector<Touch>& fingers) {
    if (fingers.empty()) return {};
    Vector2 sum;
    for (const Touch& finger : fingers) sum += finger.delta;
    return sum / static_cast<float>(fingers.size());
}

Vector2 TouchGestures::WorldDelta(const std::vector<Touch>& fingers, const Ref<Camera>& camera) {
    if (fingers.empty()) return {};
    Ref<Camera> view = camera ? camera : Camera::Main();
    auto toWorld = [&view](Vector2 screen) {
        return Camera::ScreenToWorld(view.Get(), Vector3(screen)).XY();
    };
    Vector2 sum;
    for (const Touch& finger : fingers)
        sum += toWorld(finger.position) - toWorld(finger.position - finger.delta);
    return sum / static_cast<float>(fingers.size());
}

} // namespace engine
