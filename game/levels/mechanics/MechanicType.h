#pragma once

namespace game {

/// The kinds of level mechanics; the value is the index the hub publishes and the icon strip
/// lights.
enum class MechanicType : int {
    Draw = 0,
    Eraser = 1,
    XRay = 2,
    Tap = 3,
    Drag = 4,
};

} // namespace game
