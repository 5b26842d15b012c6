/*
 * Turns clicks on the popup into a stored answer, an opened document or a dismissal report.
 * Initialize makes both subscriptions, each tracked by a token in which 0 means not subscribed.
 * The OK click stores the answer and starts the close animation, whose event leads through OnClose
 * to NotifyPromptDismissed. Disabling drops the button subscription, while the animator's lasts
 * until destruction.
 */
#include "services/consent/DetailedConsentView.h"

#include "engine/application/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TextLinks.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/privacy/PrivacyPolicy.h"

namespace services {

QUIMBLY_REGISTER_COMPONENT(DetailedConsentView);

void DetailedConsentView::Initialize() {
    if (thanksForDownloadingText) {
        // The result overwrites its own format text, so after the first run the placeholder is
        // normally gone.
        thanksForDownloadingText->SetText(engine::TextFormat::Format(
            thanksForDownloadingText->GetText(), engine::Application::ProductName()));
    }
    ListenToOkButton(true);
    if (popupAnimator && animationEvent_ == 0) {
        // The callback holds a weak pointer, so the subscription does not keep the view alive and
        // an event after its death does nothing.
        const std::weak_ptr<DetailedConsentView> weak = Self<DetailedConsentView>().Shared();
        animationEvent_ = popupAnimator->AnimationEvent().Subscribe([weak](const std::string& name) {
            if (auto view = weak.lock(); view && name == kClosedEvent) view->OnClose();
        });
    }
}

void DetailedConsentView::ListenToOkButton(bool listen) {
    if (!okButton) return;
    // The token check makes repeated calls idempotent: a second listen adds no second handler, so
    // one click is handled once.
    if (listen && okClick_ == 0) {
        const std::weak_ptr<DetailedConsentView> weak = Self<DetailedConsentView>().Shared();
        okClick_ = okButton->Clicked().Subscribe([weak] {
            if (auto view = weak.lock()) view->OnOkClick();
        });
    } else if (!listen && okClick_ != 0) {
        okButton->Clicked().Unsubscribe(okClick_);
        okClick_ = 0;
    }
}

void DetailedConsentView::OnOkClick() {
    DataUsageConsentManager::SetUserConsent(UserResponse::Yes);
    if (popupAnimator) popupAnimator->SetTrigger(kCloseParameter);
}

void DetailedConsentView::OnClose() {
    NotifyPromptDismissed();
}

void DetailedConsentView::OnPointerClick(engine::PointerEventData& eventData) {
    if (!consentText) return;
    const int index = engine::TextLinks::FindIntersectingLink(
        *consentText, eventData.position, eventData.pressRaycast.camera.Get());
    // A negative index means the click hit no link; otherwise it indexes the list parsed from the
    // same text, so both calls must number the links alike.
    if (index < 0) return;
    const auto links = engine::TextLinks::Links(consentText->GetText());
    const auto& id = links[static_cast<std::size_t>(index)].id;
    if (id == kPrivacyLinkId)
        PrivacyPolicy::DisplayPrivacyPolicy();
    else if (id == kTermsLinkId)
        PrivacyPolicy::DisplayTermsAndConditions();
}

void DetailedConsentView::OnValidate() const {
    if (!thanksForDownloadingText)
        engine::EngineLog::Warning("thanksForDownloadingText is null, is there a missing reference?");
    if (!consentText) engine::EngineLog::Error("consentText cannot be null.");
    if (!okButton) engine::EngineLog::Error("okButton; 'Confirm Button' cannot be null.");
    if (!popupAnimator) engine::EngineLog::Error("popupAnimator component is missing.");
}

void DetailedConsentView::OnDisable() {
    ListenToOkButton(false);
}

void DetailedConsentView::OnDestroy() {
    ListenToOkButton(false);
    if (popupAnimator) popupAnimator->AnimationEvent().Unsubscribe(animationEvent_);
    animationEvent_ = 0;
}

} // namespace services
