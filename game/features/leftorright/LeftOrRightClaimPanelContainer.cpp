#include "game/features/leftorright/LeftOrRightClaimPanelContainer.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/features/leftorright/LeftOrRightSaveDataManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LeftOrRightClaimPanelContainer);

bool LeftOrRightClaimPanelContainer::CheckCanActivate() {
    const auto& root = GameManager::Instance;
    const auto& saves = root ? root->LeftOrRightSaveDataManager : engine::Ref<LeftOrRightSaveDataManager>();
    IsUsed = enable && saves && !saves->LeftOrRightLevelSkinData().leftOrRightSkinDictionary.empty();
    return IsUsed;
}

} // namespace game
