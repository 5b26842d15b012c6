/*
 * Both calls return without effect, whatever feedback value is passed.
 */
#include "services/haptics/ios/TapticEngine.h"

namespace services {

void TapticEngine::Impact(ImpactFeedback) {}

void TapticEngine::Notify(NotificationFeedback) {}

} // namespace services
