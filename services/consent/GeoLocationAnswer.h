#pragma once

#include "services/consent/Area.h"
#include "services/consent/GeoLocationDetectionURL.h"

#include <optional>
#include <string>
#include <string_view>

namespace services {

/// The answer of a region check. Google's: {"is_request_in_eea_or_unknown": bool}; the engine
/// vendor's: {"identifier": "GDPR" | "CCPA" | other, ...}, compared without regard to case.
struct GeoLocationAnswer {
    /// Empty when the text is not the expected JSON; then `Error` says why.
    std::optional<Area> Region;
    std::string Error;

    static GeoLocationAnswer Read(GeoLocationDetectionURL method, std::string_view text);
};

} // namespace services
