#include "game/services/testers/TesterAccess.h"

namespace game {

namespace tester_access {
bool isTesterDevice = false;
} // namespace tester_access

bool TesterAccess::IsOpen() {
#ifndef NDEBUG
    return true;
#else
    return tester_access::isTesterDevice;
#endif
}

void TesterAccess::MarkTesterDevice(bool isTester) {
    tester_access::isTesterDevice = isTester;
}

} // namespace game
