#pragma once

namespace engine {

/// The engine's player on the native side, as native code reaches it.
struct NativePlayer {
    /// The player class; its static field "currentActivity" holds the running activity.
    static constexpr const char* kClass = "com.quimbly.engine.Player";
};

} // namespace engine
