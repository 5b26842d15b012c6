#pragma once

#include "engine/native/NativeBridge.h"
#include "framework/adid/AdIdUtility.h"

#include <string>

namespace testing_support {

/// Scripts the native bridge so that the advertising-id fetch answers `id`.
inline void ScriptAdvertisingId(const std::string& id) {
    engine::NativeBridge::Script({.className = framework::AdIdUtility::kPlayerClass,
                                  .member = "currentActivity",
                                  .objectClass = "android.app.Activity"});
    engine::NativeBridge::Script({.className = framework::AdIdUtility::kClientClass,
                                  .member = "getAdvertisingIdInfo",
                                  .objectClass = "AdInfo"});
    engine::NativeBridge::Script({.className = "AdInfo", .member = "getId", .value = id});
}

} // namespace testing_support
