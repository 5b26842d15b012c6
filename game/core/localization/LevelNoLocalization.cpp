#include "game/core/localization/LevelNoLocalization.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/tools/StringTools.h"
#include "game/levels/LevelManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelNoLocalization);

void LevelNoLocalization::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    levelSubscription_ =
        engine::ScopedSubscription(EventManager->OnDoAfterCreatingLevel, [this] { Write(); });
    localization_ = GameManager->LocalizationManagerFV;
    languageSubscription_ =
        engine::ScopedSubscription(localization_->OnChangeLanguage, [this] { Write(); });
}

void LevelNoLocalization::OnDestroy() {
    levelSubscription_.Disconnect();
    languageSubscription_.Disconnect();
    CustomBehaviour::OnDestroy();
}

void LevelNoLocalization::Write() {
    const int number = GameManager->LevelManager->CurrentLevelIndexPO();
    if (auto label = Text())
        label->SetText(StringTools::LTR_RTL_Converter(
            LocalizationManagerFV::Translate("LEVEL").value_or(std::string()),
            std::to_string(number)));
}

} // namespace game
