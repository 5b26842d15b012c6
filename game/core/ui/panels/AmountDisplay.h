#pragma once

#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"

namespace game {

class CoinPanel;

/// The coin counter's text: shows every balance the coin panel publishes.
class AmountDisplay : public CustomBehaviour {
public:
    /// The base caching, then `ShowAmount` on the UI root's coin panel's `OnPublishAmount`
    /// (removed when destroyed).
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    /// Writes the amount as a decimal number into the text on this object.
    void ShowAmount(int amount);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

protected:
    void OnDestroy() override;

private:
    // Declared before the subscription, so the event's owner outlives it.
    engine::Ref<game::CoinPanel> coinPanel_;
    engine::ScopedSubscription publishSubscription_;
};

} // namespace game
