#pragma once

#include "engine/storage/StoredPreferences.h"

namespace game {

/// The stored "IsEventActive" (1 = active): one flag for the mission and the timed challenge.
class LiveEventFlag {
public:
    LiveEventFlag() = delete;

    static int Get() { return engine::StoredPreferences::GetInt("IsEventActive", 0); }
    static void Set(int value) { engine::StoredPreferences::SetInt("IsEventActive", value); }
};

} // namespace game
