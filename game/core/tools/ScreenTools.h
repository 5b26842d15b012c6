#pragma once

#include "engine/math/Vector2.h"

namespace game {

/// Screen helpers.
class ScreenTools {
public:
    ScreenTools() = delete;

    /// The pointer relative to the screen centre, in screen pixels: the pointer position minus
    /// half the width and height, each half rounded down to a whole pixel.
    static engine::Vector2 MouseToCanvas();
};

} // namespace game
