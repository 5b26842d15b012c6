#include "game/core/localization/LocalizationByLetter.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/levels/LevelManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LocalizationByLetter);

void LocalizationByLetter::InitializeForLocalization(
    const engine::Ref<game::GameManager>& gameManager, const std::string& firstLetter) {
    LocalizationBase::InitializeForLocalization(gameManager);
    FirstLetter = firstLetter;
    Register();
}

void LocalizationByLetter::SetText() {
    std::string written = LocalizationManagerFV::Translate(FirstLetter).value_or(std::string());
    // Once the main list is exhausted levels come from the backup list, past its end.
    const auto& levels = GameManager->LevelManager;
    const int index = levels->currentLevelIndex;
    if (index >= 0 && index < static_cast<int>(levels->LevelPrefabNames.size()))
        written += levels->LevelPrefabNames[static_cast<std::size_t>(index)];
    WriteText(written);
}

} // namespace game
