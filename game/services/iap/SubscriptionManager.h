// Stands in for the subscription manager with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

namespace game {

class IAPManager;

/// The subscription manager.
class SubscriptionManager : public engine::Component {
public:
    /// Takes the IAP manager from the root's static instance.
    void Init();
    /// The subscription is switched off.
    bool IsSubscriptionEnabled() const { return false; }

    engine::Ref<IAPManager> iapManager;
    /// Makes the daily reward due again at once (tester devices).
    bool overrideTargetTimeForTesters = false;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}
};

} // namespace game
