#include "app/SimulatedDevice.h"

#include "engine/native/NativeBridge.h"
#include "framework/adid/AdIdUtility.h"
#include "services/notifications/AndroidNotificationCenter.h"

namespace app {

void SimulatedDevice::Script() {
    engine::NativeBridge::Script({.className = framework::AdIdUtility::kPlayerClass,
                                  .member = "currentActivity",
                                  .objectClass = "android.app.Activity"});
    engine::NativeBridge::Script({.className = framework::AdIdUtility::kClientClass,
                                  .member = "getAdvertisingIdInfo",
                                  .objectClass = "AdvertisingIdClient$Info"});
    engine::NativeBridge::Script(
        {.className = "AdvertisingIdClient$Info", .member = "getId", .value = kAdvertisingId});
    engine::NativeBridge::Script(
        {.className = services::AndroidNotificationCenter::kCenterClass,
         .member = "UserPermissionToPost",
         .value = static_cast<std::int64_t>(services::NotificationPermission::Allowed)});
}

} // namespace app
