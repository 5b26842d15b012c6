/*
 * Turns a resolution into its member name; a value outside the enum, such as 7, leaves the switch
 * and becomes "7".
 */
#include "services/crosspromo/Resolution.h"

namespace services {

std::string EnumName(Resolution resolution) {
    switch (resolution) {
    case Resolution::LowResolution:
        return "LowResolution";
    case Resolution::MediumResolution:
        return "MediumResolution";
    case Resolution::HighResolution:
        return "HighResolution";
    }
    return std::to_string(static_cast<std::int32_t>(resolution));
}

} // namespace services
