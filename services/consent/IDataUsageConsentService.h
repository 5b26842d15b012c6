#pragma once

#include "framework/core/ConcurrentEvent.h"
#include "framework/module/IAsyncInitialize.h"
#include "services/consent/Area.h"
#include "services/consent/IDataUsageConsentServiceConfig.h"

#include <map>
#include <optional>
#include <string>

namespace services {

/// What the consent module needs of a consent-management platform (CMP) service. The result of
/// `Initialize()` arrives through `WhenReady` (Initialized or FailedToInitialize).
class IDataUsageConsentService : public framework::IAsyncInitialize {
public:
    /// The service's initialization succeeded.
    virtual bool Ready() const = 0;
    /// The service's own settings asset.
    virtual const IDataUsageConsentServiceConfig& ServiceConfig() const = 0;
    /// Consent rules apply at the player's location.
    virtual bool IsConsentRequiredInThisLocation() const = 0;
    /// The CMP wants its first layer shown now.
    virtual bool ShouldCollectConsent() const = 0;
    /// Raised when the first layer is dismissed.
    virtual framework::ConcurrentEvent<>& BasicConsentFormClosed() = 0;
    /// Raised when the second layer is dismissed.
    virtual framework::ConcurrentEvent<>& AdvancedConsentFormClosed() = 0;
    /// Raised after the consent map and the consent strings changed.
    virtual framework::ConcurrentEvent<>& ConsentUpdated() = 0;
    /// The privacy region the CMP determined; empty when unknown.
    virtual std::optional<Area> CurrentArea() const = 0;
    /// CMP template id to granted; empty when the CMP has none.
    virtual std::optional<std::map<std::string, bool>> ConsentMap() const = 0;
    /// The IAB TCF consent string.
    virtual std::string TCString() const = 0;
    /// The Google Additional Consent string.
    virtual std::string ACString() const = 0;
    /// The player's location as the CMP sees it.
    virtual std::string CountryCode() const = 0;
    virtual std::string RegionCode() const = 0;

    virtual void Initialize() = 0;
    virtual void ShowBasicConsentForm() = 0;
    /// The second layer (full settings).
    virtual void ShowAdvancedConsentForm() = 0;
    /// Write the CMP's TCF and AC data to the log.
    virtual void LogTCFData() = 0;
    virtual void LogACData() = 0;
};

} // namespace services
