/*
 * Adds two buttons that call the module's static display functions, so each follows the configured
 * mode: web page or popup.
 */
#include "services/privacy/PrivacyPolicyDebugger.h"

#include "services/privacy/PrivacyPolicy.h"

namespace services {

void PrivacyPolicyDebugger::InitializeOptionalParameters() {
    AddOptionalButton("DisplayPrivacyPolicy", &PrivacyPolicy::DisplayPrivacyPolicy, 0);
    AddOptionalButton("DisplayTermsAndConditions", &PrivacyPolicy::DisplayTermsAndConditions, 0);
}

} // namespace services
