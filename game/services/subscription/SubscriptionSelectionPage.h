#pragma once

#include "game/services/subscription/SubscriptionPage.h"
#include "game/services/subscription/SubscriptionToggle.h"

#include <vector>

namespace game {

/// A paywall page of plan toggles: turning one on plays a light haptic.
class SubscriptionSelectionPage : public SubscriptionPage {
public:
    /// Refills `toggles` with every toggle below the page.
    void CatchToggles();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        SubscriptionPage::DescribeFields(fields);
        fields.Add("toggles", &SubscriptionSelectionPage::toggles);
    }

    std::vector<engine::Ref<game::SubscriptionToggle>> toggles;

protected:
    void OnSpawn() override;
    void OnDestroyed() override;

private:
    std::vector<engine::ScopedSubscription> toggleSubscriptions_;
};

} // namespace game
