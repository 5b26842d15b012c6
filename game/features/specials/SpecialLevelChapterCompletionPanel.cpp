// Stands in for the chapter completion panel with the least its callers need for now.
#include "game/features/specials/SpecialLevelChapterCompletionPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelChapterCompletionPanel);

} // namespace game
