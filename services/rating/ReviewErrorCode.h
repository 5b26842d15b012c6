#pragma once

#include <string>

namespace services {

/// How an operation of the platform's in-app review flow ended.
enum class ReviewErrorCode {
    NoError = 0,
    PlayStoreNotFound = 1,
    ErrorRequestingFlow = 2,
    ErrorLaunchingFlow = 3
};

std::string EnumName(ReviewErrorCode code);

} // namespace services
