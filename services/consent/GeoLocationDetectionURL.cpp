/*
 * Gives a detection method a readable name, falling back to digits: a value of 7 yields "7".
 */
#include "services/consent/GeoLocationDetectionURL.h"

namespace services {

std::string EnumName(GeoLocationDetectionURL method) {
    switch (method) {
    case GeoLocationDetectionURL::Google:
        return "Google";
    case GeoLocationDetectionURL::Engine:
        return "Engine";
    }
    return std::to_string(static_cast<int>(method));
}

} // namespace services
