#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "services/consent/ConsentPromptViewBase.h"

namespace services {

/// The default consent popup's prompt: a thank-you line with the game's name, a consent
/// paragraph whose "privacy" and "terms" links open the two documents, and an OK button.
///
/// OK stores the answer Yes and fires the animator's "close" trigger; the template's close clip
/// ends with the event "OnClose", which reports the dismissal. The popup stays open while a
/// document is shown.
class DetailedConsentView : public ConsentPromptViewBase, public engine::PointerClickHandler {
public:
    static constexpr const char* kCloseParameter = "close";
    static constexpr const char* kClosedEvent = "OnClose";
    static constexpr const char* kPrivacyLinkId = "privacy";
    static constexpr const char* kTermsLinkId = "terms";

    /// Fills the thank-you line's "{0}" with the product name and listens to the OK button.
    void Initialize() override;
    /// Opens the document of the consent paragraph's link under the pointer.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    /// The end of the close animation: reports the dismissal.
    void OnClose();
    /// The authoring-time check of the template's references (engine log).
    void OnValidate() const;

    engine::Ref<engine::Animator> popupAnimator;
    engine::Ref<engine::Text> thanksForDownloadingText;
    engine::Ref<engine::Text> consentText;
    engine::Ref<engine::Button> okButton;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("popupAnimator", &DetailedConsentView::popupAnimator)
            .Add("thanksForDownloadingText", &DetailedConsentView::thanksForDownloadingText)
            .Add("consentText", &DetailedConsentView::consentText)
            .Add("okButton", &DetailedConsentView::okButton);
    }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnOkClick();
    void ListenToOkButton(bool listen);

    engine::SubscriptionToken okClick_ = 0;
    engine::SubscriptionToken animationEvent_ = 0;
};

} // namespace services
