#include "game/core/ui/panels/GameUpdatePanel.h"

#include "engine/application/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/text/Version.h"
#include "framework/log/DebugLine.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/panels/PanelActions.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(GameUpdatePanel);

void GameUpdatePanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    if (updateBtn) {
        updateBtn->Initialize(gameManager, WeakAction(*this, &GameUpdatePanel::ClickUpdateBtn),
                              true);
        PinText(updateBtn->Text(), gameManager, "UPDATE");
    }
    if (cancelBtn) {
        cancelBtn->Initialize(gameManager, WeakAction(*this, &GameUpdatePanel::ClickCancelBtn),
                              true);
    }
    PinText(titleText, gameManager, "UPDATE_REQUIRED");
    PinText(offerText, gameManager, "OFFER_UPDATE");
    PinText(forceText, gameManager, "FORCE_UPDATE");
}

void GameUpdatePanel::OnStart() {
    if (!RequorConfig) RequorConfig = services::RequorConfig::Instance();
    if (!GameManager && GameManager::Instance) InitializePanel(GameManager::Instance);
    // The panel's content is on in the scene; nothing shows until the check asks for it.
    if (GameManager) HidePanel();
    if (GenericTools::isThereInternet()) CheckUpdate();
}

void GameUpdatePanel::CheckUpdate() {
    bool forceUpdate = sdk::FirebaseRemoteConfig::GetValue("forceUpdate").BooleanValue();
    std::string minimumText = sdk::FirebaseRemoteConfig::GetValue("minimumVersion").StringValue();
    auto minimumVersion = engine::Version::Parse(minimumText);
    if (!minimumVersion) {
        engine::EngineLog::Warning("GameUpdatePanel: the remote minimumVersion \"" + minimumText +
                                   "\" is not a version; no update check");
        return;
    }
    framework::DebugLine::Log("minVersion", minimumVersion->ToString());
    auto applicationVersion = engine::Version::Parse(engine::Application::Version());
    if (!applicationVersion) {
        engine::EngineLog::Warning("GameUpdatePanel: the application version \"" +
                                   engine::Application::Version() +
                                   "\" is not a version; no update check");
        return;
    }
    if (!forceUpdate) return;
    if (*applicationVersion > *minimumVersion) {
        ShowToOffer();
    } else {
        ShowToForce();
    }
}

void GameUpdatePanel::ShowToOffer() {
    ShowWith(true);
}

void GameUpdatePanel::ShowToForce() {
    ShowWith(false);
}

void GameUpdatePanel::ShowWith(bool isOffer) {
    ShowPanel();
    GenericTools::SetActive(updateBtn, true);
    GenericTools::SetActive(cancelBtn, isOffer);
    GenericTools::SetActive(offerText, isOffer);
    GenericTools::SetActive(forceText, !isOffer);
}

void GameUpdatePanel::ClickUpdateBtn() {
    if (RequorConfig) engine::Application::OpenUrl(RequorConfig->playStoreLink);
}

void GameUpdatePanel::ClickCancelBtn() {
    HidePanel();
}

} // namespace game
