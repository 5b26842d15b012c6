// Stands in for the remote-configuration module with the least its callers need for now.
#include "services/remoteconfig/Dorvish.h"

#include "framework/module/FailureReason.h"

#include <algorithm>

namespace services {

void Dorvish::RegisterConfig(const std::shared_ptr<void>& config) {
    auto& module = Instance();
    if (!config) {
        module.Logger().Error("You can't register a null object!");
        return;
    }
    auto& configs = module.configs_;
    if (std::find(configs.begin(), configs.end(), config) == configs.end())
        configs.push_back(config);
}

const std::vector<std::shared_ptr<void>>& Dorvish::RegisteredConfigs() {
    return Instance().configs_;
}

void Dorvish::Initialize(SetResult setResult) {
    SetFailureReason(framework::FailureReason::NoService);
    setResult(framework::InitializationResult::FailedToInitialize);
}

} // namespace services
