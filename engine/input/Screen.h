#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// The screen, measured in reference pixels from its bottom-left corner. One per engine; a
/// portrait phone of 1080 x 1920 unless set.
class Screen {
public:
    static constexpr Vector2 kDefaultSize{1080.f, 1920.f};

    static Vector2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static Vector2 Center() { return Size() * 0.5f; }
    /// A size that is not positive on both axes is refused with an error line.
    static void SetSize(Vector2 size);

    Screen() = default;

private:
    Vector2 size_ = kDefaultSize;
};

} // namespace engine
