#pragma once

#include "framework/vaultra/Vaultra.h"
#include "framework/vaultra/VaultraError.h"

#include <memory>

namespace framework {

/// Where the inventory keeps its payload: hands out the encrypted store it opens at its start.
class IHoldraDataStore {
public:
    virtual ~IHoldraDataStore() = default;

    /// Opens the store; `error` is the store's error handler.
    virtual std::shared_ptr<Vaultra> GetVaultra(VaultraErrorHandler error) = 0;
};

} // namespace framework
