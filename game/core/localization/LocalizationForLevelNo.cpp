#include "game/core/localization/LocalizationForLevelNo.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/levels/LevelManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LocalizationForLevelNo);

void LocalizationForLevelNo::InitializeForLocalization(
    const engine::Ref<game::GameManager>& gameManager, const std::string& /*key*/) {
    LocalizationBase::InitializeForLocalization(gameManager);
    Register();
}

void LocalizationForLevelNo::SetText() {
    WriteText(LocalizationManagerFV::Translate("LEVEL").value_or(std::string()) + " " +
              std::to_string(GameManager->LevelManager->currentLevelIndex + 1));
}

} // namespace game
