#pragma once

#include <functional>
#include <string>

namespace sdk {

/// The Adjust SDK's device id (adid) query.
///
/// Scenario section "adjust": `adid` (default "5b1e8f0c2d7a4e6b9c3f1a0d8e2b7c4f") and
/// `adidSeconds` (simulated latency, default 0: the id arrives in the next frame); `googleAdId`
/// (default `kDefaultGoogleAdId`) for the Google advertising id, delivered the same way.
class AdjustDeviceId {
public:
    static constexpr const char* kDefaultAdid = "5b1e8f0c2d7a4e6b9c3f1a0d8e2b7c4f";
    static constexpr const char* kDefaultGoogleAdId = "38400000-8cf0-11bd-b23e-10b96e40000d";

    /// Delivers the device id to `callback` on the main thread.
    static void GetAdid(std::function<void(const std::string& adid)> callback);
    /// Delivers the Google advertising id to `callback` on the main thread.
    static void GetGoogleAdId(std::function<void(const std::string& googleAdId)> callback);
    /// How many adid queries were made.
    static int Queries();
    static void Reset();
};

} // namespace sdk
