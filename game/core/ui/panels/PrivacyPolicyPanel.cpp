#include "game/core/ui/panels/PrivacyPolicyPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "game/core/EventManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/WeakAction.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/panels/PanelActions.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PrivacyPolicyPanel);

void PrivacyPolicyPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    if (okButton)
        okButton->Initialize(gameManager, WeakAction(*this, &PrivacyPolicyPanel::Close), true);
    hub_ = EventManager;
    activeSubscription_ = engine::ScopedSubscription(
        hub_->OnSetActivePrivacyPanel, [this](bool isActive) { SetActivePanel(isActive); });
}

void PrivacyPolicyPanel::SetActivePanel(bool isActive) {
    engine::EngineLog::Log(std::string("Set active : ") + (isActive ? "True" : "False"));
    if (isActive) {
        ShowPanel();
    } else {
        HidePanel();
    }
}

void PrivacyPolicyPanel::Close() {
    StreamingManager->SetActivePrivacyPolicyPanel(false);
}

void PrivacyPolicyPanel::OnDestroy() {
    activeSubscription_.Disconnect();
    hub_.Reset();
    UIPanel::OnDestroy();
}

} // namespace game
