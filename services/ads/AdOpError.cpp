/*
 * Turns an ad operation code into its name; a value outside the enumerators, such as 7, also gives
 * "Unspecified".
 */
#include "services/ads/AdOpError.h"

namespace services {

std::string ToString(AdOpError error) {
    switch (error) {
    case AdOpError::Load: return "Load";
    case AdOpError::Display: return "Display";
    case AdOpError::RevenueDuplicate: return "RevenueDuplicate";
    case AdOpError::Unspecified: break;
    }
    return "Unspecified";
}

} // namespace services
