#pragma once

#include <string>

namespace game {

/// Analytics helpers of the paywall.
class EventExtension {
public:
    /// Sends a custom event without parameters through the analytics module's Firebase service.
    static void SendFireBaseEvent(const std::string& eventName);
};

} // namespace game
