#pragma once

#include <string>
#include <vector>

namespace sdk {

/// Firebase crash reporting: the collection switch and the user id reports carry.
///
/// Scenario section "firebaseCrashlytics": `throws` (default false: setting the collection
/// switch throws a `FirebaseException`).
class FirebaseCrashlytics {
public:
    static void SetIsCrashlyticsCollectionEnabled(bool enabled);
    static bool IsCrashlyticsCollectionEnabled();
    static void SetUserId(const std::string& userId);
    static const std::string& UserId();

    /// What the SDK was asked, in order ("collection true", "userId abc").
    static const std::vector<std::string>& Calls();
    static void Reset();
};

} // namespace sdk
