/*
 * Answers whether tester tools may be reached: always in a build without NDEBUG, otherwise by one
 * process-wide flag that starts false and is set through MarkTesterDevice.
 */
#include "game/services/testers/TesterAccess.h"

#include "framework/core/StaticState.h"

namespace game {

namespace tester_access {
bool& IsTesterDevice() {
    static bool* isTester = [] {
        // Allocated once and not freed, so the registered reset can write to it however late it
        // runs.
        auto* made = new bool(false);
        framework::StaticState::Register([made] { *made = false; });
        return made;
    }();
    return *isTester;
}
} // namespace tester_access

bool TesterAccess::IsOpen() {
#ifndef NDEBUG
    return true;
#else
    return IsTesterDevice();
#endif
}

bool TesterAccess::IsTesterDevice() {
    return tester_access::IsTesterDevice();
}

void TesterAccess::MarkTesterDevice(bool isTester) {
    tester_access::IsTesterDevice() = isTester;
}

} // namespace game
