#pragma once

#include <cstdint>

namespace game {

/// Where the player-data store lives.
enum class DataType : std::int32_t {
    Preferences = 0,    ///< In the engine's stored preferences.
    PersistentData = 1, ///< In a file under the persistent data path.
};

} // namespace game
