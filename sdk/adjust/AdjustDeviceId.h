#pragma once

#include <functional>
#include <string>

namespace sdk {

/// The Adjust SDK's device id (adid) query.
///
/// Scenario section "adjust": `adid` (default "5b1e8f0c2d7a4e6b9c3f1a0d8e2b7c4f") and
/// `adidSeconds` (simulated latency, default 0: the id arrives in the next frame).
class AdjustDeviceId {
public:
    static constexpr const char* kDefaultAdid = "5b1e8f0c2d7a4e6b9c3f1a0d8e2b7c4f";

    /// Delivers the device id to `callback` on the main thread.
    static void GetAdid(std::function<void(const std::string& adid)> callback);
    /// How many queries were made.
    static int Queries();
    static void Reset();
};

} // namespace sdk
