#include "services/consent/UserAdTrackingState.h"

namespace services {

std::string EnumName(UserAdTrackingState state) {
    switch (state) {
    case UserAdTrackingState::Unknown:
        return "Unknown";
    case UserAdTrackingState::NotAllowed:
        return "NotAllowed";
    case UserAdTrackingState::Allowed:
        return "Allowed";
    }
    return std::to_string(static_cast<int>(state));
}

} // namespace services
