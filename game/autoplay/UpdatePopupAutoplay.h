#pragma once

#include "game/autoplay/AutoplayNarrator.h"

#include <optional>
#include <string>

namespace game {

/// Answers the update popup the forced-update module opens during the boot, as a player: the
/// soft one is left through its skip button; the forced one is visited through its store
/// button, and the boot must stay held behind it. Each call steps the running engine itself,
/// in steps of `kFrameSeconds`, until the popup shows or `kWaitSeconds` have passed.
class UpdatePopupAutoplay : private AutoplayNarrator {
public:
    static constexpr float kFrameSeconds = 0.02f;
    /// Longest wait for the popup to open, and for a skipped popup to close.
    static constexpr float kWaitSeconds = 30.f;
    /// How long a forced popup is watched after its store button, to see the boot stays held.
    static constexpr float kHoldSeconds = 5.f;

    explicit UpdatePopupAutoplay(Sink narrate = {});

    /// Taps skip on the soft popup; true once the popup has gone and the module has reported
    /// Initialized. A failure is narrated with its reason.
    bool SkipSoftUpdate();
    /// Taps the store button of the forced popup and checks the store link opened, the skip and
    /// soft store buttons are hidden, the module never reports and the loading bar stays short
    /// of full with the game scene not up. The failure's reason, or nothing.
    std::optional<std::string> VisitForcedUpdate();
};

} // namespace game
