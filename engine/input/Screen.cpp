#include "engine/input/Screen.h"

#include "engine/Engine.h"
#include "engine/log/EngineLog.h"

#include <string>

namespace engine {

Vector2 Screen::Size() {
    return Engine::Current().GetSystem<Screen>().size_;
}

void Screen::SetSize(Vector2 size) {
    if (!(size.x > 0.f && size.y > 0.f)) {
        EngineLog::Error("Screen size " + std::to_string(size.x) + " x " + std::to_string(size.y) +
                         " is refused: both sides must be positive.");
        return;
    }
    Engine::Current().GetSystem<Screen>().size_ = size;
}

} // namespace engine
