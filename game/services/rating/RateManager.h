#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"

namespace game {

class EventManager;

/// Opens the rate-us popup once per install, at the next-level panel (at the level transition
/// with automatic next level) of the level whose number within its mode is the studio setting
/// `rateUsLevelIndex`.
class RateManager : public engine::Component {
public:
    /// Adds or removes `TryToShowPanel` on the hub's level-transition event with automatic next
    /// level, else on its next-level-panel event.
    void ToggleEvents(bool isToggled);
    /// "RateUs" is not 1 and the current level number in its mode is `rateUsLevelIndex`.
    bool IsRateUsDisplayable() const;
    /// When displayable: the popup `RateUs` asked for and "RateUs" stored as 1.
    void TryToShowPanel();
    /// Does nothing.
    void Initialize() {}

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // Declared before the subscription, so the hub outlives it.
    engine::Ref<game::EventManager> hub_;
    engine::ScopedSubscription subscription_;
};

} // namespace game
