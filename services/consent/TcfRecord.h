#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <set>
#include <string>

namespace services {

/// A decoded IAB TCF v2 consent string: the fields of its core segment. Ids are 1-based, as the
/// string numbers them.
struct TcfRecord {
    int Version = 0;
    /// Deciseconds since the Unix epoch.
    std::int64_t Created = 0;
    std::int64_t LastUpdated = 0;
    int CmpId = 0;
    int CmpVersion = 0;
    int ConsentScreen = 0;
    /// Two lower-case letters.
    std::string ConsentLanguage;
    int VendorListVersion = 0;
    int TcfPolicyVersion = 0;
    bool IsServiceSpecific = false;
    bool UseNonStandardTexts = false;
    bool PurposeOneTreatment = false;
    /// Two upper-case letters.
    std::string PublisherCountryCode;
    std::set<int> SpecialFeatureOptIns;
    std::set<int> PurposeConsents;
    std::set<int> PurposeLegitimateInterests;
    std::set<int> VendorConsents;
    std::set<int> VendorLegitimateInterests;

    /// Every field by name, the id sets as ascending arrays.
    nlohmann::ordered_json ToJson() const;
};

} // namespace services
