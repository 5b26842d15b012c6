#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/extras/text/MarkdownText.h"
#include "engine/object/Component.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/Event.h"

#include <optional>
#include <string>

namespace services {

/// The popup of a privacy document: a title, the document's markdown and a close button.
///
/// Once created it owns the back key (`GlobalEventsManager::ActiveUI` is "PrivacyPolicyView").
/// `Close` gives the key back, fires the animator's "close" trigger and raises `OnClosing`; the
/// template's close clip ends with the event "OnClosed", which destroys the popup. The back key
/// closes every open popup while it is theirs, unless the settings turn it off.
class PrivacyPolicyView : public engine::Component {
public:
    static constexpr const char* kActiveUIName = "PrivacyPolicyView";
    static constexpr const char* kCloseTrigger = "close";
    static constexpr const char* kClosedEvent = "OnClosed";

    /// Raised when any popup starts closing.
    static engine::Event<>& OnClosing();

    const std::string& Title() const;
    void SetTitle(std::string title);
    const std::string& Text() const;
    void SetText(std::string markdown);

    void Close();
    /// The end of the close animation: stops listening to the back key and destroys the popup.
    void OnClosed();

    engine::Ref<engine::Text> title;
    engine::Ref<engine::MarkdownText> markdownRenderer;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Animator> animator;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("title", &PrivacyPolicyView::title)
            .Add("markdownRenderer", &PrivacyPolicyView::markdownRenderer)
            .Add("closeButton", &PrivacyPolicyView::closeButton)
            .Add("animator", &PrivacyPolicyView::animator);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSystemBackButtonClicked(const std::optional<std::string>& activeUi);
    void StopListeningToBackKey();

    engine::SubscriptionToken closeClick_ = 0;
    engine::SubscriptionToken backKey_ = 0;
    engine::SubscriptionToken animationEvent_ = 0;
};

} // namespace services
