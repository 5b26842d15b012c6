#pragma once

#include "engine/object/Ref.h"
#include "game/autoplay/AutoplayNarrator.h"

namespace game {

class InternetConnectionPopup;

/// Answers the no-internet notice as a player on an offline device would: the notice closes
/// only while the device is reachable, so the player turns the connection on, presses its OK
/// button and turns the connection off again.
class ConnectivityNoticeAutoplay : private AutoplayNarrator {
public:
    explicit ConnectivityNoticeAutoplay(Sink narrate);

    /// One look at the notice: answers it once when it is open.
    void Step();

private:
    /// The notice last answered, so one that stays open is not pressed every frame.
    engine::Ref<InternetConnectionPopup> answered_;
};

} // namespace game
