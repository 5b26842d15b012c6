#pragma once

#include "engine/text/TimeSpan.h"
#include "game/core/CustomBehaviour.h"
#include "game/features/mission/LiveEventClock.h"

#include <string>

namespace game {

/// The timed no-ads reward the mission hands out: while it runs no interstitial is shown at
/// level ends or between trivia answers, and a small panel counts the time down. It survives
/// app restarts through its stored end and time left.
///
/// Its time left is kept under its own key, apart from the mission's, so that a restart during
/// one does not cut the other short.
class InGameNoAdsPriceManager : public CustomBehaviour {
public:
    /// Base caching; a stored reward whose end has not passed resumes with the smaller of the
    /// time to its end and the stored time left, shows its panel and hides the banner once;
    /// one whose end has passed is over.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    /// Starts the reward for `timeSpan`, replacing a running one. The banner is left as it is.
    void StartInGameNoAdsPriceTimer(engine::TimeSpan timeSpan);
    /// Stores a new end of now plus `timeSpan` and the time left.
    void SetTimer(engine::TimeSpan timeSpan);

    /// "IsInGameNoAdsPriceActive": 1 while the reward runs; interstitials are skipped then.
    static int IsInGameNoAdsPriceActive();
    static void SetIsInGameNoAdsPriceActive(int value);
    /// "InGameNoAdsTimeLeft": despite its name, the reward's end as local date-and-time text.
    static std::string InGameNoAdsPriceDate();
    static void SetInGameNoAdsPriceDate(const std::string& value);
    /// "InGameNoAdsTimerHours": the reward's time left as invariant time-span text.
    static std::string EventTimerHours();
    static void SetEventTimerHours(const std::string& value);

    /// The time left while the app runs.
    engine::TimeSpan InGameNoAdsTimerHoursCached() const { return timeLeftCached_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

protected:
    /// The countdown, on game time, while the reward runs.
    void OnFrame() override;

private:
    void SetPanelActive(bool isActive);
    void PopulatePanel();

    engine::TimeSpan timeLeftCached_;
    SecondTicker _inGameClockTicker;
    /// Inert until initialised: the cached time left is not known before.
    bool isInitialized_ = false;
};

} // namespace game
