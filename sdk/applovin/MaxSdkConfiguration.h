#pragma once

#include <string>

namespace sdk {

/// Whether the MAX SDK thinks a consent dialog applies to the user.
enum class MaxConsentDialogState { Unknown, Applies, DoesNotApply };

/// What the MAX SDK reports once it started.
struct MaxSdkConfiguration {
    bool IsSuccessfullyInitialized = false;
    MaxConsentDialogState ConsentDialogState = MaxConsentDialogState::Unknown;
    std::string CountryCode;
};

/// The state's name: "Unknown", "Applies" or "DoesNotApply".
inline const char* ToString(MaxConsentDialogState state) {
    switch (state) {
    case MaxConsentDialogState::Applies: return "Applies";
    case MaxConsentDialogState::DoesNotApply: return "DoesNotApply";
    case MaxConsentDialogState::Unknown: break;
    }
    return "Unknown";
}

} // namespace sdk
