/*
 * Scripts the start-up answers of the simulated device: a fixed advertising id, and a permission
 * value that says notifications are allowed.
 */
#include "app/SimulatedDevice.h"

#include "engine/native/NativeBridge.h"
#include "framework/adid/AdIdScript.h"
#include "services/notifications/AndroidNotificationCenter.h"

namespace app {

void SimulatedDevice::Script() {
    framework::AdIdScript::Answer(kAdvertisingId);
    // The cast hands the permission over as a plain 64-bit integer instead of the enum.
    engine::NativeBridge::Script(
        {.className = services::AndroidNotificationCenter::kCenterClass,
         .member = "UserPermissionToPost",
         .value = static_cast<std::int64_t>(services::NotificationPermission::Allowed)});
}

} // namespace app
