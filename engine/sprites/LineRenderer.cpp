#include "engine/sprites/LineRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"

#include <string>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(LineRenderer);

// Out of line, so that any use of the type links this file and its registration.
LineRenderer::~LineRenderer() = default;

namespace {

bool CheckIndex(const LineRenderer& line, int index, const char* operation) {
    if (index >= 0 && index < line.PositionCount()) return true;
    EngineLog::Error(std::string("LineRenderer.") + operation + " on '" + line.DisplayName() +
                     "': index " + std::to_string(index) + " is outside 0.." +
                     std::to_string(line.PositionCount() - 1) + ".");
    return false;
}

} // namespace

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        EngineLog::Error("LineRenderer.SetPositionCount on '" + DisplayName() +
                         "': a count cannot be negative (" + std::to_string(count) + ").");
        return;
    }
    positions_.resize(static_cast<std::size_t>(count));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (!CheckIndex(*this, index, "GetPosition")) return {};
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (CheckIndex(*this, index, "SetPosition"))
        positions_[static_cast<std::size_t>(index)] = position;
}

} // namespace engine
