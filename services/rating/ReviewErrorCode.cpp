/*
 * Turns a review result into readable text by a plain switch over its names.
 */
#include "services/rating/ReviewErrorCode.h"

namespace services {

std::string EnumName(ReviewErrorCode code) {
    switch (code) {
    case ReviewErrorCode::NoError:
        return "NoError";
    case ReviewErrorCode::PlayStoreNotFound:
        return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow:
        return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow:
        return "ErrorLaunchingFlow";
    }
    // A value outside the enumeration comes out as its number, so 7 gives "7".
    return std::to_string(static_cast<int>(code));
}

} // namespace services
