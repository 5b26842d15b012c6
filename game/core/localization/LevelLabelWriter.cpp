#include "game/core/localization/LevelLabelWriter.h"

#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"

namespace game {

void LevelLabelWriter::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    levelSubscription_ =
        engine::ScopedSubscription(EventManager->OnDoAfterCreatingLevel, [this] { Rewrite(); });
    localization_ = GameManager->LocalizationManagerFV;
    languageSubscription_ =
        engine::ScopedSubscription(localization_->OnChangeLanguage, [this] { Rewrite(); });
}

void LevelLabelWriter::OnDestroy() {
    levelSubscription_.Disconnect();
    languageSubscription_.Disconnect();
    CustomBehaviour::OnDestroy();
}

} // namespace game
