// Stands in for the chapter progress panel with the least its callers need for now.
#include "game/features/specials/SpecialLevelsChapterProgressPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelsChapterProgressPanel);

} // namespace game
