#include "game/core/localization/LocalizationPinned.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/localization/LocalizationManagerFV.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LocalizationPinned);

void LocalizationPinned::InitializeForLocalization(
    const engine::Ref<game::GameManager>& gameManager, const std::string& key) {
    LocalizationBase::InitializeForLocalization(gameManager);
    Register();
    Key = key;
}

void LocalizationPinned::SetText() {
    WriteText(LocalizationManagerFV::Translate(Key));
}

void LocalizationPinned::OnStart() {
    SetText();
}

} // namespace game
