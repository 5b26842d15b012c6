#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/consent/DataUsageConsentConfig.h"

namespace services {

class DataUsageConsentManager;

/// The consent module's debug page: the framework's rows for now.
class DataUsageConsentDebugger
    : public framework::ModuleDebugger<DataUsageConsentDebugger, DataUsageConsentManager,
                                       DataUsageConsentConfig> {
protected:
    void InitializeOptionalParameters() override {}

private:
    friend class framework::Singleton<DataUsageConsentDebugger>;
    DataUsageConsentDebugger() = default;
};

} // namespace services
