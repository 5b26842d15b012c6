#pragma once

#include "engine/ui/Button.h"
#include "engine/util/Event.h"
#include "game/services/subscription/Page.h"

#include <string>

namespace game {

/// A paywall page with a trigger button that moves the flow on.
class SubscriptionPage : public Page {
public:
    /// "fs" while the paywall is in its first session, else "ss".
    const std::string& SessionTag() const { return sessionTag_; }

    /// Raised with the page when the flow moves on from it.
    engine::Event<const engine::Ref<SubscriptionPage>&> OnTrigger;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        Page::DescribeFields(fields);
        fields.Add("triggerButton", &SubscriptionPage::triggerButton)
            .Add("enableTriggerButtonImage", &SubscriptionPage::enableTriggerButtonImage);
    }

    engine::Ref<engine::Button> triggerButton;
    /// The trigger button's image is faded out (the button stays clickable).
    bool enableTriggerButtonImage = true;

protected:
    /// The base, the session tag, the page-show event, the heartbeat and the button's image.
    void OnSpawn() override;
    /// Medium haptic, then `OnTrigger`.
    virtual void OnTriggerButtonClicked();
    void RaiseTrigger();
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string sessionTag_ = "fs";
    engine::SubscriptionToken clickToken_ = 0;
};

} // namespace game
