#include "game/core/ui/panels/MessagePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/core/ui/CustomButton.h"


namespace game {

QUIMBLY_REGISTER_COMPONENT(MessagePanel);

void MessagePanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    // The button is a child of the panel: a weak link keeps the two from owning each other.
    OkBtn->Initialize(gameManager, WeakAction(*this, &MessagePanel::OnClick), true);
    auto label = OkBtn->Text();
    auto pinned =
        label ? label->GetComponent<LocalizationPinned>() : engine::Ref<LocalizationPinned>();
    if (pinned) pinned->InitializeForLocalization(gameManager, "OK");
}

void MessagePanel::ShowMessage(const std::string& key, std::function<void()> onOk) {
    ShowMessagePanel();
    if (MessageText) {
        MessageText->SetText(GameManager->LocalizationManagerFV->GetTranslationByKey(key));
    }
    OnClickOkBtn = std::move(onOk);
}

void MessagePanel::HideMessage() {
    HideMessagePanel();
}

void MessagePanel::OnClick() {
    if (OnClickOkBtn) OnClickOkBtn();
    HideMessagePanel();
}

void MessagePanel::OnDestroy() {
    OnClickOkBtn = nullptr;
    UIPanel::OnDestroy();
}

} // namespace game
