// Stands in for the hints bookkeeping with the least its callers need for now.
#include "game/services/hints/HintManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(HintManager);

void HintManager::SetHintType() {
    hintType_ = HintType::Rewarded;
    if (onSetHintType) onSetHintType(hintType_);
}

} // namespace game
