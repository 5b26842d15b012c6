#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/consent/DataUsageConsentConfig.h"

namespace services {

class DataUsageConsentManager;

/// The consent module's debug page: the module's answers and region, buttons that store the
/// prompt answer, and, with a consent-management service, the service's codes, forms and log
/// buttons, the consent map (once the module is ready) and the parsed consent strings.
class DataUsageConsentDebugger
    : public framework::ModuleDebugger<DataUsageConsentDebugger, DataUsageConsentManager,
                                       DataUsageConsentConfig> {
protected:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;

private:
    friend class framework::Singleton<DataUsageConsentDebugger>;
    DataUsageConsentDebugger() = default;

    /// The consent map's rows, then the rows of the parsed consent strings.
    void AddConsentRows();
};

} // namespace services
