#include "framework/module/InitializationResult.h"

#include "framework/module/FailureReason.h"

namespace framework {

std::string EnumName(InitializationResult result) {
    switch (result) {
    case InitializationResult::Initialized:
        return "Initialized";
    case InitializationResult::FailedToInitialize:
        return "FailedToInitialize";
    case InitializationResult::Initializing:
        return "Initializing";
    case InitializationResult::NotInitialized:
        return "NotInitialized";
    }
    return std::to_string(static_cast<int>(result));
}

std::string EnumName(FailureReason reason) {
    switch (reason) {
    case FailureReason::Unknown:
        return "Unknown";
    case FailureReason::Disabled:
        return "Disabled";
    case FailureReason::Timeout:
        return "Timeout";
    case FailureReason::ThirdParty:
        return "ThirdParty";
    case FailureReason::NoInternet:
        return "NoInternet";
    case FailureReason::InvalidConfig:
        return "InvalidConfig";
    case FailureReason::InEditor:
        return "InEditor";
    case FailureReason::NoService:
        return "NoService";
    }
    return std::to_string(static_cast<int>(reason));
}

} // namespace framework
