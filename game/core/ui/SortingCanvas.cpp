#include "game/core/ui/SortingCanvas.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SortingCanvas);

} // namespace game
