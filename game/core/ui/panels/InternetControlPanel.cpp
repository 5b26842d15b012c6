#include "game/core/ui/panels/InternetControlPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/panels/PanelActions.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(InternetControlPanel);

void InternetControlPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    if (okBtn)
        okBtn->Initialize(gameManager, WeakAction(*this, &InternetControlPanel::TryToHide), true);
    if (Desc) Desc->InitializeForLocalization(gameManager, "NO_INTERNET");
    if (OK) OK->InitializeForLocalization(gameManager, "OK");
}

void InternetControlPanel::TryToShow() {
    ShowPanel();
}

void InternetControlPanel::TryToHide() {
    if (GenericTools::isThereInternet()) HidePanel();
}

} // namespace game
