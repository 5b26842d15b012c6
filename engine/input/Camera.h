#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

#include <string_view>

namespace engine {

/// An orthographic camera looking along +z at the world, centred on its object's position
/// (its rotation and scale are not used). By default it shows one world unit per reference
/// pixel, so the screen centre maps to the camera's position.
class Camera final : public Component {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    /// The first live camera tagged "MainCamera", else the first live camera, in the order
    /// they became live; null when no camera is live. Game code checks for it.
    static Ref<Camera> Main();

    /// Half the view's height in world units. Unset (0 or below), it follows the screen:
    /// half the screen's height, one world unit per reference pixel.
    float OrthographicSize() const;
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    /// Layers (bit n for layer n) whose colliders pointer events hit through this camera;
    /// every layer by default.
    int EventMask() const { return eventMask_; }
    void SetEventMask(int mask) { eventMask_ = mask; }

    /// Screen point in reference pixels (z: distance in front of the camera) to world point.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;

    /// The same through `camera`, or, when it is null, through the screen overlay: world
    /// origin at the screen centre, one world unit per reference pixel, z unchanged.
    static Vector3 ScreenToWorld(const Camera* camera, Vector3 screenPoint);
    static Vector3 WorldToScreen(const Camera* camera, Vector3 worldPoint);

    static void DescribeFields(FieldList<Camera>& fields) {
        fields.Add("orthographicSize", &Camera::orthographicSize_)
            .Add("eventMask", &Camera::eventMask_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 0.f;
    int eventMask_ = -1;
};

} // namespace engine
