#include "game/core/localization/LocalizationBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LocalizationBase);

void LocalizationBase::InitializeForLocalization(
    const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    if (auto label = Text()) PreviousFont = label->FontName();
}

void LocalizationBase::Register() {
    localization_ = GameManager ? GameManager->LocalizationManagerFV : nullptr;
    if (!localization_) return;
    languageSubscription_ =
        engine::ScopedSubscription(localization_->OnChangeLanguage, [this] { SetText(); });
}

void LocalizationBase::UnRegister() {
    languageSubscription_.Disconnect();
}

void LocalizationBase::OnDestroy() {
    UnRegister();
    CustomBehaviour::OnDestroy();
}

void LocalizationBase::WriteText(const std::optional<std::string>& translation) {
    if (auto label = Text()) label->SetText(translation.value_or(std::string()));
}

} // namespace game
