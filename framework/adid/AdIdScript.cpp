#include "framework/adid/AdIdScript.h"

#include "engine/native/NativeBridge.h"
#include "framework/adid/AdIdUtility.h"

namespace framework {

void AdIdScript::Answer(const std::string& id) {
    constexpr const char* kInfoClass = "AdvertisingIdClient$Info";
    engine::NativeBridge::Script({.className = AdIdUtility::kPlayerClass,
                                  .member = "currentActivity",
                                  .objectClass = "android.app.Activity"});
    engine::NativeBridge::Script({.className = AdIdUtility::kClientClass,
                                  .member = "getAdvertisingIdInfo",
                                  .objectClass = kInfoClass});
    engine::NativeBridge::Script({.className = kInfoClass, .member = "getId", .value = id});
}

} // namespace framework
