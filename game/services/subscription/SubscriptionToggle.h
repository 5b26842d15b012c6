#pragma once

#include "engine/ui/Toggle.h"
#include "engine/util/Event.h"

#include <string>

namespace game {

/// A paywall toggle that reports its changes with its event id.
class SubscriptionToggle : public engine::Toggle {
public:
    /// Raised with the new value and `_eventId` while the toggle is enabled.
    engine::Event<bool, const std::string&> onValueChangedWithEventId;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        engine::Toggle::DescribeFields(fields);
        fields.Add("_eventId", &SubscriptionToggle::eventId_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string eventId_;
    engine::ScopedSubscription forwardValue_;
};

} // namespace game
