/*
 * Gives level event kinds the text used inside event names.
 */
#include "game/services/analytics/RemoteEventType.h"

namespace game {

std::string EnumName(RemoteEventType type) {
    switch (type) {
    case RemoteEventType::start:
        return "start";
    case RemoteEventType::complete:
        return "complete";
    case RemoteEventType::hint:
        return "hint";
    }
    // A value outside the enum, such as 7, comes back as "7".
    return std::to_string(static_cast<int>(type));
}

} // namespace game
