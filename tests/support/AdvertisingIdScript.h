#pragma once

#include "framework/adid/AdIdScript.h"

#include <string>

namespace testing_support {

/// Scripts the native bridge so that the advertising-id fetch answers `id`.
inline void ScriptAdvertisingId(const std::string& id) {
    framework::AdIdScript::Answer(id);
}

} // namespace testing_support
