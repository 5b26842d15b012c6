#pragma once

#include "engine/input/InputSystem.h"

#include <vector>

namespace engine {

/// Pointer and touch input as game code sees it. Events are injected by the app, tests or the
/// autoplayer and take effect at the Input stage of the next frame (see InputSystem); the
/// queries answer for the current frame.
class Input {
public:
    Input() = delete;

    /// Screen positions are reference pixels from the bottom-left corner (see Screen).
    static void InjectPointerDown(int fingerId, Vector2 screenPosition);
    static void InjectPointerMove(int fingerId, Vector2 screenPosition);
    static void InjectPointerUp(int fingerId, Vector2 screenPosition);
    /// A wheel movement over the screen point; positive y scrolls up.
    static void InjectScroll(Vector2 screenPosition, Vector2 delta);

    /// The finger went down in this frame.
    static bool PointerPressedThisFrame(int fingerId = kPrimaryFinger);
    /// The finger is down after this frame's events.
    static bool PointerHeld(int fingerId = kPrimaryFinger);
    /// The finger went up in this frame.
    static bool PointerReleasedThisFrame(int fingerId = kPrimaryFinger);
    /// The primary finger's latest screen position, kept after its release.
    static Vector2 PointerPosition();

    /// Touches of this frame, those released in it included, in the order they went down.
    static int TouchCount();
    static const std::vector<Touch>& Touches();
    /// The finger's touch in this frame, or null.
    static const Touch* FindTouch(int fingerId);
};

} // namespace engine
