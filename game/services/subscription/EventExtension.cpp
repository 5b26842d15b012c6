/*
 * Forwards a named event to the Firebase analytics service looked up at each call; when none is
 * found the event is dropped silently.
 */
#include "game/services/subscription/EventExtension.h"

#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/Pellmor.h"

namespace game {

void EventExtension::SendFireBaseEvent(const std::string& eventName) {
    if (auto firebase = services::Pellmor::Service<services::IFirebaseAnalyticsService>()) {
        firebase->SendCustom(eventName);
    }
}

} // namespace game
