#pragma once

#include "engine/object/Ref.h"
#include "game/autoplay/AutoplayNarrator.h"

namespace services {
class DetailedConsentView;
} // namespace services

namespace game {

/// Answers the default consent popup the way a player does: once the popup is open, taps its
/// OK button through the event system. The popup holds the boot before the game scene exists,
/// so this looks from the first frame on.
class ConsentPopupAutoplay : private AutoplayNarrator {
public:
    explicit ConsentPopupAutoplay(Sink narrate);

    /// One look: taps OK on a popup not tapped yet. True when it tapped.
    bool Step();

private:
    /// The popup already answered; it stays open while its close animation runs.
    engine::Ref<services::DetailedConsentView> answered_;
};

} // namespace game
