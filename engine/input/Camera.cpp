#include "engine/input/Camera.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

#include <algorithm>
#include <vector>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(Camera);

namespace {

/// The live cameras of an engine, in the order they became live.
struct LiveCameras {
    std::vector<Camera*> cameras;
};

std::vector<Camera*>& Cameras() {
    return Engine::Current().GetSystem<LiveCameras>().cameras;
}

/// A view: the world point at the screen centre and the world units per reference pixel.
struct View {
    Vector3 center;
    float unitsPerPixel = 1.f;
};

/// The camera's view; the overlay's for no camera (or, with an error line, a destroyed one).
View ViewOf(const Camera* camera) {
    auto transform = camera ? camera->GetTransform() : Ref<Transform>();
    if (!transform) return {};
    return {transform->Position(), 2.f * camera->OrthographicSize() / Screen::Height()};
}

} // namespace

Ref<Camera> Camera::Main() {
    const auto& cameras = Cameras();
    auto tagged = std::find_if(cameras.begin(), cameras.end(), [](const Camera* camera) {
        return camera->GetSceneObject()->CompareTag(kMainCameraTag);
    });
    Camera* main = tagged != cameras.end() ? *tagged : cameras.empty() ? nullptr : cameras.front();
    if (!main) return {};
    return Ref<Camera>(std::static_pointer_cast<Camera>(main->shared_from_this()));
}

float Camera::OrthographicSize() const {
    return orthographicSize_ > 0.f ? orthographicSize_ : Screen::Height() * 0.5f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ScreenToWorld(this, screenPoint);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    return WorldToScreen(this, worldPoint);
}

Vector3 Camera::ScreenToWorld(const Camera* camera, Vector3 screenPoint) {
    View view = ViewOf(camera);
    Vector2 center = Screen::Center();
    return {view.center.x + (screenPoint.x - center.x) * view.unitsPerPixel,
            view.center.y + (screenPoint.y - center.y) * view.unitsPerPixel,
            view.center.z + screenPoint.z};
}

Vector3 Camera::WorldToScreen(const Camera* camera, Vector3 worldPoint) {
    View view = ViewOf(camera);
    Vector2 center = Screen::Center();
    return {center.x + (worldPoint.x - view.center.x) / view.unitsPerPixel,
            center.y + (worldPoint.y - view.center.y) / view.unitsPerPixel,
            worldPoint.z - view.center.z};
}

void Camera::OnEnable() {
    Cameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

} // namespace engine
