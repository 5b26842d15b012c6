#pragma once

#include <string_view>

namespace game {

/// Tag of the colliders of movable items; targets react only to these.
inline constexpr std::string_view kActiveMechanicTag = "ACTIVE_MECHANIC";
/// Tag of the colliders of targets; items react only to these.
inline constexpr std::string_view kPassiveTriggerTag = "PASSIVE_TRIGGER";

} // namespace game
