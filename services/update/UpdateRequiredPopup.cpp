/*
 * Drives the popup from its appearance to its destruction. OnEnable settles whether the update is
 * forced, picks the buttons and connects clicks and the back key through Listen, which OnDisable
 * calls again to disconnect them. An update click only opens the store, while a skip, by button or
 * back key, raises Closed and starts the timed removal. Requor creates the popup and waits for
 * Closed; the popup reads its settings through Requor::Config.
 */
#include "services/update/UpdateRequiredPopup.h"

#include "engine/application/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Waits.h"
#include "engine/ui/ButtonClickBinding.h"
#include "framework/core/StaticState.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "services/update/Requor.h"

#include <stdexcept>

namespace services {

QUIMBLY_REGISTER_COMPONENT(UpdateRequiredPopup);

engine::Event<>& UpdateRequiredPopup::Closed() {
    // The event is allocated once and never freed, so references to it stay valid; the registered
    // reset only removes its subscribers.
    static auto* event = [] {
        auto* made = new engine::Event<>();
        framework::StaticState::Register([made] { made->Clear(); });
        return made;
    }();
    return *event;
}

void UpdateRequiredPopup::OnValidate() {
    const auto& logger = Requor::Instance().Logger();
    if (!animator)
        logger.Error("Animator component is missing.",
                     std::runtime_error("Animator component is missing."));
    for (const auto& [button, message] :
         {std::pair{updateButton, "updateButton is null."},
          std::pair{skipVersionButton, "skipVersionButton is null."},
          std::pair{updateSoftButton, "updateSoftButton is null."}}) {
        if (!button) logger.Error(message, std::invalid_argument(message));
    }
    if (auto config = Requor::Config(); config && config->playStoreLink.empty())
        logger.Error("playStoreLink is empty.", std::invalid_argument("playStoreLink is empty."));
}

void UpdateRequiredPopup::OnEnable() {
    auto config = Requor::Config();
    // Taken on each enable and before Listen, which reads it to decide about the back key. Missing
    // settings count as a soft update.
    _forceUpdate = config && config->forceUpdate;
    for (const auto& [button, shown] :
         {std::pair{updateButton, _forceUpdate}, std::pair{updateSoftButton, !_forceUpdate},
          std::pair{skipVersionButton, !_forceUpdate}}) {
        if (button) button->GetSceneObject()->SetActive(shown);
    }
    Listen(true);
    if (!_forceUpdate) framework::GlobalEventsManager::SetActiveUI(std::string(kActiveUIName));
}

void UpdateRequiredPopup::OnDisable() {
    Listen(false);
}

void UpdateRequiredPopup::Listen(bool listen) {
    engine::BindButtonClick(updateButton, updateClick_, *this, &UpdateRequiredPopup::OnUpdateClick,
                            listen);
    engine::BindButtonClick(updateSoftButton, updateSoftClick_, *this,
                            &UpdateRequiredPopup::OnUpdateClick, listen);
    engine::BindButtonClick(skipVersionButton, skipClick_, *this,
                            &UpdateRequiredPopup::OnSkipVersionButton, listen);
    if (_forceUpdate) return;
    auto& backKey = framework::GlobalEventsManager::OnSystemBackButtonClickedOnAndroid();
    // Dropping the old token first keeps a repeated Listen(true) from leaving two subscriptions,
    // which would make one back press skip twice.
    backKey.Unsubscribe(backKey_);
    backKey_ = 0;
    if (!listen) return;
    // The event is global and may outlive the popup; a weak pointer neither keeps the popup alive
    // nor lets the callback reach a destroyed one.
    const std::weak_ptr<UpdateRequiredPopup> weak = Self<UpdateRequiredPopup>().Shared();
    backKey_ = backKey.Subscribe([weak](const std::optional<std::string>& activeUi) {
        if (auto popup = weak.lock()) popup->OnSystemBackButtonClicked(activeUi);
    });
}

void UpdateRequiredPopup::OnUpdateClick() {
    if (auto config = Requor::Config()) engine::Application::OpenUrl(config->playStoreLink);
}

void UpdateRequiredPopup::OnSkipVersionButton() {
    if (animator) animator->SetTrigger(kCloseTrigger);
    StartRoutine(CloseRoutine());
}

engine::Routine UpdateRequiredPopup::CloseRoutine() {
    // Raised before the wait, so the response time Requor measures leaves out the closing delay.
    RaiseCloseEvent();
    co_await engine::WaitSeconds(kCloseSeconds);
    engine::Destroy(GetSceneObject());
}

void UpdateRequiredPopup::RaiseCloseEvent() {
    Closed().Raise();
}

void UpdateRequiredPopup::OnSystemBackButtonClicked(const std::optional<std::string>& activeUi) {
    auto config = Requor::Config();
    // An empty activeUi never equals the name, so a back press without an active UI is ignored, as
    // is one that belongs to another UI.
    if (activeUi == kActiveUIName && config && config->_androidSystemBackButtonEnabled &&
        !_forceUpdate)
        OnSkipVersionButton();
}

} // namespace services
