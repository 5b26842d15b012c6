#pragma once

namespace services {

/// The load-blocked and load-requested flags behind an `IApplovinAd`.
class ApplovinLoadBlock {
public:
    void Block() { blockLoad_ = true; }
    /// Called first in `Load()`: true while blocked, after noting the request.
    bool Defer() {
        if (blockLoad_) loadRequested_ = true;
        return blockLoad_;
    }
    /// Clears the block; true when a load was asked for meanwhile (the caller runs it once).
    bool Unblock() {
        blockLoad_ = false;
        const bool requested = loadRequested_;
        loadRequested_ = false;
        return requested;
    }
    bool Blocked() const { return blockLoad_; }

private:
    bool blockLoad_ = false;
    bool loadRequested_ = false;
};

} // namespace services
