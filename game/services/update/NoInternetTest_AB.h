#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/routine/Routine.h"
#include "engine/util/Event.h"
#include "game/core/MonoSingleton.h"

namespace game {

class EventManager;

/// Opens the no-internet popup now and then when a level loads offline, under three Admost
/// remote switches read 1 s after the component starts (level loads before then are not
/// counted): the test on ("NoInternetTest", default true), the first 1-based level number it
/// applies to ("NoInternetTestStartingLevel", default 10) and the qualifying loads skipped
/// between two popups ("NoInternetTestFrequencyValue", default 5).
///
/// With the defaults the popup opens on the 6th qualifying offline load and then on every 6th;
/// a frequency of 0 opens it on every one. The count starts again whenever the component
/// starts.
class NoInternetTest_AB : public MonoSingleton<NoInternetTest_AB> {
public:
    /// The hub's `OnLoadLevelAsset` handler: offline, with the test on and the current level
    /// number at least the starting level, counts down or opens the popup.
    void EventManagerOnOnLoadLevelAsset();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

    /// True from construction until the remote value arrives.
    bool IsNoInternetTestEnabled = true;
    int NoInternetTestStartingLevel = 10;
    int NoInternetTestFrequencyValue = 5;
    /// Qualifying loads left before the next popup.
    int _noInternetControlCounter = 5;

protected:
    void OnStart() override;
    /// The singleton's own handling, then the handler removed from the hub.
    void OnDestroy() override;

private:
    /// Waits 1 s, reads the three remote values, then subscribes the level-load handler.
    engine::Routine ReadRemoteValuesAndListen();

    // Declared before the subscription, so the hub outlives it.
    engine::Ref<game::EventManager> hub_;
    engine::ScopedSubscription loadSubscription_;
};

} // namespace game
