#include "game/core/ui/panels/MoreLevelsPanel.h"

#include "engine/application/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/panels/PanelActions.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(MoreLevelsPanel);

void MoreLevelsPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    if (OkBtn)
        OkBtn->Initialize(gameManager, WeakAction(*this, &MoreLevelsPanel::ClickOkBtn), true);
    if (OkBtn) PinText(OkBtn->Text(), gameManager, "OK");
    if (DescText) DescText->InitializeForLocalization(gameManager, "MORE_LEVELS");
}

void MoreLevelsPanel::ShowMoreLevelsPanel() {
    UIPanel::ShowPanel();
    engine::StoredPreferences::SetInt(kOpenedKey, 1);
}

void MoreLevelsPanel::ClickOkBtn() {
    engine::Application::Quit();
}

} // namespace game
