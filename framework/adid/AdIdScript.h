#pragma once

#include <string>

namespace framework {

/// Scripts the native bridge, where it stands in for the device, so that the advertising-id
/// fetch of `AdIdUtility` answers a given id.
class AdIdScript {
public:
    AdIdScript() = delete;

    /// The activity, the id-info object and its id `id`.
    static void Answer(const std::string& id);
};

} // namespace framework
