#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/privacy/PrivacyPolicyConfig.h"

namespace services {

class PrivacyPolicy;

/// The privacy-policy module's debug page: buttons that show the two documents.
class PrivacyPolicyDebugger
    : public framework::ModuleDebugger<PrivacyPolicyDebugger, PrivacyPolicy, PrivacyPolicyConfig> {
protected:
    void InitializeOptionalParameters() override;

private:
    friend class framework::Singleton<PrivacyPolicyDebugger>;
    PrivacyPolicyDebugger() = default;
};

} // namespace services
