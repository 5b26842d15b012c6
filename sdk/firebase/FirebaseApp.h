#pragma once

#include "engine/routine/Task.h"
#include "sdk/firebase/FirebaseException.h"

#include <memory>
#include <string>
#include <vector>

namespace sdk {

/// What the Firebase dependency check found on the device.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string EnumName(DependencyStatus status);

/// The Firebase app: the dependency check and fix, and the default app.
///
/// Scenario section "firebase": `dependencyStatus` (a status name, default "Available"),
/// `dependencySeconds` (simulated latency, default 0: the check answers in the next frame) and
/// `dependencyCheckThrows` (default false: the check's task faults with a `FirebaseException`).
class FirebaseApp {
public:
    /// Checks the device's Firebase dependencies and fixes what it can.
    static engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    /// The default app, made on the first read.
    static std::shared_ptr<FirebaseApp> DefaultInstance();
    /// Whether the default app has been made: the other Firebase SDKs answer only after that.
    static bool DefaultExists();

    const std::string& Name() const { return name_; }

    /// What the SDK was asked, in order ("checkAndFixDependencies", "defaultInstance").
    static const std::vector<std::string>& Calls();
    static void Reset();

    explicit FirebaseApp(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

} // namespace sdk
