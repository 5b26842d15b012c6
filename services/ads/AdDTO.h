#pragma once

#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

namespace services {

/// The data of one ad load, made when a real load starts and filled as it progresses.
class AdDTO {
public:
    /// A new record: empty texts, both times now (the framework clock), a fresh `UID`.
    AdDTO();

    std::string UID;
    std::string Id;
    std::string Format;
    std::string Tag;
    std::string MediationSource;
    std::string Source;
    std::string CreativeId;
    std::string Country;
    engine::DateTime StartLoadingTime;
    engine::DateTime EndLoadingTime;
    /// Milliseconds.
    std::int64_t WaterfallLatency = 0;
    std::string NetworkPlacement;
    /// Nothing fills it.
    std::string RawData;

    /// US cents per thousand impressions.
    double Ecpm() const { return ecpm_; }
    /// From the revenue of one impression in US dollars.
    void SetEcpm(double revenue) { ecpm_ = revenue * 100000; }
    /// Seconds from the start to the end of the load.
    double LoadingDuration() const;

    /// A new random GUID as 36 lower-case characters grouped 8-4-4-4-12.
    static std::string NewGuid();

private:
    double ecpm_ = 0;
};

} // namespace services
