// Stands in for the consent module with the least its callers need for now.
#include "services/consent/DataUsageConsentManager.h"

namespace services {

UserResponse DataUsageConsentManager::GetConsent(const std::string& templateId) const {
    Logger().Debug("Consent for " + templateId + ": Yes");
    return UserResponse::Yes;
}

engine::Event<>& DataUsageConsentManager::ConsentUpdated() {
    static auto* event = new engine::Event<>();
    return *event;
}

const framework::ILog& DataUsageConsentManager::Logger() const {
    return *logger_;
}

void DataUsageConsentManager::Initialize(SetResult setResult) {
    setResult(framework::InitializationResult::Initialized);
}

} // namespace services
