#pragma once

#include "framework/module/InitializationResult.h"

#include <functional>

namespace framework {

/// Something with a one-shot asynchronous initialisation that others wait for.
class IAsyncInitialize {
public:
    virtual ~IAsyncInitialize() = default;

    /// Calls back with the first terminal result, at once when there is one already.
    virtual void WhenReady(std::function<void(InitializationResult)> callback) = 0;
};

} // namespace framework
