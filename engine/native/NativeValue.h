#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A handle to an object on the native side; id 0 is the null object.
struct NativeObject {
    std::uint64_t id = 0;
    std::string className;

    bool IsNull() const { return id == 0; }
    bool operator==(const NativeObject&) const = default;
};

/// A value passed to or answered by native code: nothing, a bool, a whole number, a number, a
/// text, an object handle or a list of whole numbers (timings, amplitudes).
class NativeValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string,
                                 NativeObject, std::vector<std::int64_t>>;

    NativeValue() = default;
    NativeValue(bool value) : value_(value) {}
    NativeValue(int value) : value_(std::int64_t{value}) {}
    NativeValue(long value) : value_(std::int64_t{value}) {}
    NativeValue(long long value) : value_(std::int64_t{value}) {}
    NativeValue(double value) : value_(value) {}
    NativeValue(float value) : value_(double{value}) {}
    NativeValue(const char* value) : value_(std::string(value)) {}
    NativeValue(std::string value) : value_(std::move(value)) {}
    NativeValue(NativeObject value) : value_(std::move(value)) {}
    NativeValue(std::vector<std::int64_t> value) : value_(std::move(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    /// Each reading answers `fallback` when the value holds another kind.
    bool AsBool(bool fallback = false) const;
    /// Whole numbers as they are, numbers truncated.
    std::int64_t AsInt(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0.0) const;
    std::string AsString(const std::string& fallback = {}) const;
    /// The null object for any other kind.
    NativeObject AsObject() const;
    const Storage& Raw() const { return value_; }

    /// Readable form for call records: null, true, 42, 1.5, "text", Class#3, [1, 2].
    std::string ToString() const;

    bool operator==(const NativeValue&) const = default;

private:
    Storage value_;
};

} // namespace engine
