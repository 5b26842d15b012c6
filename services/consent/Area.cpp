/*
 * Names an `Area` for display; a value outside the enum, say 7 from a cast, yields "7".
 */
#include "services/consent/Area.h"

namespace services {

std::string EnumName(Area area) {
    switch (area) {
    case Area::Safe:
        return "Safe";
    case Area::EuropeEconomicArea:
        return "EuropeEconomicArea";
    case Area::California:
        return "California";
    }
    return std::to_string(static_cast<int>(area));
}

} // namespace services
