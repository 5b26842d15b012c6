#pragma once

#include <functional>
#include <string>

namespace engine {

/// What the platform answers to an advertising-identifier request.
struct AdvertisingIdentifierAnswer {
    /// Empty when the player does not allow tracking or the platform has none.
    std::string identifier;
    bool trackingEnabled = false;
    /// Empty when the request succeeded.
    std::string error;
};

/// The iOS advertising-identifier request. Headless, the answer is the one set for the current
/// engine (by default: no identifier, tracking off, no error) and arrives on the main thread in
/// the next frame.
class AdvertisingIdentifier {
public:
    using Callback = std::function<void(const std::string& identifier, bool trackingEnabled,
                                        const std::string& error)>;

    AdvertisingIdentifier() = delete;

    /// Asks the platform. Only iOS has the request: elsewhere it answers false and the callback
    /// never runs.
    static bool Request(Callback callback);
    /// The answer later requests get on the current engine.
    static void SetAnswer(AdvertisingIdentifierAnswer answer);
};

} // namespace engine
