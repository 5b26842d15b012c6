#pragma once

#include "engine/input/InputSystem.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

namespace engine {

class Camera;

/// What a pointer ray hit: a UI graphic or a world collider.
struct RaycastResult {
    /// The hit object; null when nothing was hit.
    Ref<SceneObject> object;
    /// The graphic or the collider that was hit.
    Ref<Component> target;
    /// The point hit, in world space on the target's plane.
    Vector3 worldPosition;
    /// The camera the ray came through: the canvas's event camera for a graphic (null on a
    /// screen overlay), the main camera for a collider.
    Ref<Camera> camera;
    bool isUi = false;

    explicit operator bool() const { return static_cast<bool>(object); }
};

/// One finger's pointer as the event system hands it to handlers, kept from its press to its
/// release (a scroll event gets a fresh one). Handlers may change it, as a multi-finger scroll
/// view rewrites `position` before passing it on; the event system tracks the finger apart.
struct PointerEventData {
    int fingerId = kPrimaryFinger;
    /// Screen position of the current event, reference pixels.
    Vector2 position;
    /// Movement since this finger's previous event.
    Vector2 delta;
    /// Where the finger went down.
    Vector2 pressPosition;
    /// Wheel movement of a scroll event; positive y scrolls up.
    Vector2 scrollDelta;
    /// Unscaled seconds (Time::UnscaledElapsed) at the press.
    float pressTime = 0.f;

    /// What lies under the pointer at the current event, and what lay under it at the press.
    RaycastResult currentRaycast;
    RaycastResult pressRaycast;

    /// The object hit at the press.
    Ref<SceneObject> rawPointerPress;
    /// The object that took the press: the first from the hit upwards with a down handler, else
    /// with a click handler. Cleared, after its up event, when a drag of another object begins.
    Ref<SceneObject> pointerPress;
    /// The first object from the press hit upwards with a begin-drag, drag or end-drag handler.
    Ref<SceneObject> pointerDrag;

    /// Set once the begin-drag event has been delivered.
    bool dragging = false;
    /// A click follows the release unless a drag began or the release is over another target.
    bool eligibleForClick = false;
    /// A down handler may clear it, so that a drag begins with the first movement.
    bool useDragThreshold = true;
};

} // namespace engine
