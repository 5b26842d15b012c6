#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace framework {

/// Raw bytes: plaintexts, blobs, serialised streams.
using VaultraBytes = std::vector<std::uint8_t>;

/// The answer of an encoding step: a value, or a readable error text saying what was wrong.
/// Encoding never throws for bad data; callers look at `Ok()`.
template <class T> class VaultraResult {
public:
    static VaultraResult Success(T value) { return VaultraResult(std::move(value), {}); }
    static VaultraResult Failure(std::string error) {
        assert(!error.empty());
        return VaultraResult(std::nullopt, std::move(error));
    }
    /// Carries another result's error over to this value type.
    template <class Other> static VaultraResult FailureOf(const VaultraResult<Other>& other) {
        return Failure(other.Error());
    }

    bool Ok() const { return value_.has_value(); }
    /// Only on success.
    const T& Value() const& {
        assert(Ok());
        return *value_;
    }
    T&& Value() && {
        assert(Ok());
        return std::move(*value_);
    }
    /// Empty on success.
    const std::string& Error() const { return error_; }

private:
    VaultraResult(std::optional<T> value, std::string error)
        : value_(std::move(value)), error_(std::move(error)) {}

    std::optional<T> value_;
    std::string error_;
};

} // namespace framework
