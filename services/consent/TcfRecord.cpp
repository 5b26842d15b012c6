#include "services/consent/TcfRecord.h"

#include <nlohmann/json.hpp>

namespace services {

nlohmann::ordered_json TcfRecord::ToJson() const {
    return {{"Version", Version},
            {"Created", Created},
            {"LastUpdated", LastUpdated},
            {"CmpId", CmpId},
            {"CmpVersion", CmpVersion},
            {"ConsentScreen", ConsentScreen},
            {"ConsentLanguage", ConsentLanguage},
            {"VendorListVersion", VendorListVersion},
            {"TcfPolicyVersion", TcfPolicyVersion},
            {"IsServiceSpecific", IsServiceSpecific},
            {"UseNonStandardTexts", UseNonStandardTexts},
            {"PurposeOneTreatment", PurposeOneTreatment},
            {"PublisherCountryCode", PublisherCountryCode},
            {"SpecialFeatureOptIns", SpecialFeatureOptIns},
            {"PurposeConsents", PurposeConsents},
            {"PurposeLegitimateInterests", PurposeLegitimateInterests},
            {"VendorConsents", VendorConsents},
            {"VendorLegitimateInterests", VendorLegitimateInterests}};
}

} // namespace services
