#pragma once

namespace game {

/// Whether the testers' tools (the level jumper, its delete-everything button, the debug
/// console's game actions) are reachable: in debug builds, and on devices the start-up marked as
/// testers. Never for every player of a release build.
class TesterAccess {
public:
    TesterAccess() = delete;

    static bool IsOpen();
    /// Whether the start-up's tester check found this device listed, whatever the build.
    static bool IsTesterDevice();
    /// The start-up's tester check found this device listed.
    static void MarkTesterDevice(bool isTester);
};

} // namespace game
