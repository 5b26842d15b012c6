/*
 * Runs the popup from creation to removal. OnCreate subscribes to the close button, the animator
 * and the back key, and claims the active-UI name. A click or an accepted back key leads to Close,
 * which gives up the name and triggers the closing animation; the animator's closed event then
 * reaches OnClosed, which destroys the scene object. The title, renderer, button and animator are
 * each tested before use, as a template may leave them out.
 */
#include "services/privacy/PrivacyPolicyView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "framework/core/StaticState.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "services/privacy/PrivacyPolicy.h"
#include "services/privacy/PrivacyPolicyConfig.h"

namespace services {

QUIMBLY_REGISTER_COMPONENT(PrivacyPolicyView);

namespace privacy_policy_view {

// The getters return references, so an absent part needs a string that outlives the call.
const std::string& NoText() {
    static const std::string empty;
    return empty;
}

} // namespace privacy_policy_view

engine::Event<>& PrivacyPolicyView::OnClosing() {
    // The event is never deleted, so references to it stay valid; the registered reset only drops
    // its subscribers.
    static auto* event = [] {
        auto* made = new engine::Event<>();
        framework::StaticState::Register([made] { made->Clear(); });
        return made;
    }();
    return *event;
}

const std::string& PrivacyPolicyView::Title() const {
    return title ? title->GetText() : privacy_policy_view::NoText();
}

void PrivacyPolicyView::SetTitle(std::string text) {
    if (title) title->SetText(std::move(text));
}

const std::string& PrivacyPolicyView::Text() const {
    return markdownRenderer ? markdownRenderer->Source() : privacy_policy_view::NoText();
}

void PrivacyPolicyView::SetText(std::string markdown) {
    if (markdownRenderer) markdownRenderer->SetSource(std::move(markdown));
}

void PrivacyPolicyView::OnCreate() {
    // The handlers hold the view weakly: they do not keep it alive, and an event arriving after
    // its end does nothing.
    const std::weak_ptr<PrivacyPolicyView> weak = Self<PrivacyPolicyView>().Shared();
    if (closeButton)
        closeClick_ = closeButton->Clicked().Subscribe([weak] {
            if (auto view = weak.lock()) view->Close();
        });
    if (animator)
        animationEvent_ = animator->AnimationEvent().Subscribe([weak](const std::string& name) {
            if (auto view = weak.lock(); view && name == kClosedEvent) view->OnClosed();
        });
    backKey_ = framework::GlobalEventsManager::OnSystemBackButtonClickedOnAndroid().Subscribe(
        [weak](const std::optional<std::string>& activeUi) {
            if (auto view = weak.lock()) view->OnSystemBackButtonClicked(activeUi);
        });
    framework::GlobalEventsManager::SetActiveUI(std::string(kActiveUIName));
}

void PrivacyPolicyView::Close() {
    // The name is cleared only while it is still this popup's, so another UI that has become
    // active since keeps its claim.
    if (framework::GlobalEventsManager::ActiveUI() == kActiveUIName)
        framework::GlobalEventsManager::SetActiveUI(std::nullopt);
    // A second tap during the closing animation then no longer calls Close.
    if (closeButton) closeButton->Clicked().Unsubscribe(closeClick_);
    closeClick_ = 0;
    if (animator) animator->SetTrigger(kCloseTrigger);
    OnClosing().Raise();
}

void PrivacyPolicyView::OnSystemBackButtonClicked(const std::optional<std::string>& activeUi) {
    auto config = PrivacyPolicy::Config();
    if (activeUi == kActiveUIName && config && config->_androidSystemBackButtonEnabled) Close();
}

void PrivacyPolicyView::OnClosed() {
    StopListeningToBackKey();
    engine::Destroy(GetSceneObject());
}

void PrivacyPolicyView::OnDestroy() {
    // OnClosed has already done this after a normal close; the call here covers a view destroyed
    // without the closed event.
    StopListeningToBackKey();
    if (animator) animator->AnimationEvent().Unsubscribe(animationEvent_);
    if (closeButton) closeButton->Clicked().Unsubscribe(closeClick_);
}

void PrivacyPolicyView::StopListeningToBackKey() {
    framework::GlobalEventsManager::OnSystemBackButtonClickedOnAndroid().Unsubscribe(backKey_);
    backKey_ = 0;
}

} // namespace services
