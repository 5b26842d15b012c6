#include "services/ads/AdAction.h"

namespace services {

std::string LowerCaseName(AdAction action) {
    switch (action) {
    case AdAction::Loaded: return "loaded";
    case AdAction::Shown: return "shown";
    case AdAction::Watched: return "watched";
    case AdAction::Aborted: return "aborted";
    case AdAction::Clicked: return "clicked";
    case AdAction::Requested: return "requested";
    case AdAction::Unknown: break;
    }
    return "unknown";
}

} // namespace services
