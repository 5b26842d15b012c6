#include "game/core/tools/ScreenTools.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <cmath>

namespace game {

engine::Vector2 ScreenTools::MouseToCanvas() {
    const auto halfWidth = std::floor(engine::Screen::Width() / 2.f);
    const auto halfHeight = std::floor(engine::Screen::Height() / 2.f);
    return engine::Input::PointerPosition() - engine::Vector2{halfWidth, halfHeight};
}

} // namespace game
