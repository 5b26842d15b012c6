#pragma once

#include <string>

namespace game {

/// The kinds of level event; their names are sent as text.
enum class RemoteEventType { start = 0, complete = 1, hint = 2 };

/// "start", "complete" or "hint".
std::string EnumName(RemoteEventType type);

} // namespace game
