#pragma once

#include <functional>
#include <string>

namespace framework {

/// A listener of a timeout context. Its identity is its owner and operation name, so the same
/// caller's listener added twice is held once and can be withdrawn by a fresh value.
struct TimeoutCallback {
    const void* owner = nullptr;
    std::string operation{};
    std::function<void()> action{};

    bool SameListener(const TimeoutCallback& other) const {
        return owner == other.owner && operation == other.operation;
    }
};

} // namespace framework
