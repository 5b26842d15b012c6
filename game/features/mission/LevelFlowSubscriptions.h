#pragma once

#include "engine/util/Event.h"
#include "game/core/CurrentLevelType.h"
#include "game/core/EventManager.h"
#include "game/core/WeakAction.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelMode.h"

namespace game {

/// A live event's two level handlers, on or off together: the hub's loaded-with-type and the
/// level base's completion. The handlers hold their owner weakly and do nothing once it is
/// destroyed.
class LevelFlowSubscriptions {
public:
    /// Subscribes `onLoaded` and `onCompleted` of `owner`, replacing any earlier pair.
    template <class T>
    void Listen(T& owner, EventManager& hub, void (T::*onLoaded)(CurrentLevelType),
                void (T::*onCompleted)(LevelMode, float)) {
        Stop();
        loaded_ = engine::ScopedSubscription(
            hub.OnLevelLoadedWithType,
            WeakHandler(owner, [onLoaded](T& self, CurrentLevelType type) {
                (self.*onLoaded)(type);
            }));
        completed_ = engine::ScopedSubscription(
            LevelBase::OnShowNextLevelPanelWithLevelType(),
            WeakHandler(owner, [onCompleted](T& self, LevelMode mode, float duration) {
                (self.*onCompleted)(mode, duration);
            }));
    }
    void Stop() {
        loaded_.Disconnect();
        completed_.Disconnect();
    }

private:
    engine::ScopedSubscription loaded_;
    engine::ScopedSubscription completed_;
};

} // namespace game
