#pragma once

namespace services {

/// An AppLovin ad object whose loads can be held back. Blocking is a flag, not a counter: one
/// unblock undoes any number of blocks. Loads asked for while blocked collapse into one, run at
/// the unblock.
class IApplovinAd {
public:
    virtual ~IApplovinAd() = default;
    virtual void BlockLoad() = 0;
    virtual void UnblockLoad() = 0;
};

} // namespace services
