#pragma once

namespace game {

/// The kind of level that was just loaded; the payload of the hub's loaded-with-type event.
enum class CurrentLevelType { Normal = 0, Special = 1 };

} // namespace game
