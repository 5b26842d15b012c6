/*
 * Holds a shared do-nothing platform, built on the first Instance call.
 */
#include "services/notifications/NullNotificationPlatform.h"

namespace services {

NullNotificationPlatform& NullNotificationPlatform::Instance() {
    static NullNotificationPlatform instance;
    return instance;
}

} // namespace services
