/*
 * Maps a region check's JSON text to an area, turning parse and lookup exceptions into an error
 * text.
 */
#include "services/consent/GeoLocationAnswer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace services {

GeoLocationAnswer GeoLocationAnswer::Read(GeoLocationDetectionURL method, std::string_view text) {
    try {
        const auto answer = nlohmann::json::parse(text);
        // A true flag also covers an unknown location, so doubt counts as the European area.
        if (method == GeoLocationDetectionURL::Google)
            return {answer.at("is_request_in_eea_or_unknown").get<bool>() ? Area::EuropeEconomicArea
                                                                          : Area::Safe,
                    {}};
        auto identifier = answer.at("identifier").get<std::string>();
        // The unsigned char parameter matters because toupper is undefined for negative values;
        // "gdpr" becomes "GDPR" and matches below.
        std::transform(identifier.begin(), identifier.end(), identifier.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (identifier == "GDPR") return {Area::EuropeEconomicArea, {}};
        if (identifier == "CCPA") return {Area::California, {}};
        return {Area::Safe, {}};
    } catch (const nlohmann::json::exception& error) {
        // A missing key or wrong value type lands here too, since at() and get() throw subclasses
        // of this exception.
        return {std::nullopt, error.what()};
    }
}

} // namespace services
