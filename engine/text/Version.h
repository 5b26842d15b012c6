#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A dotted version number: major.minor[.build[.revision]]. A missing part counts below 0, so a
/// version is lower than any version that extends it: 1.0.50 < 1.0.50.0 < 1.0.51.
class Version {
public:
    /// Parts must not be negative; -1 leaves build (and then revision) out.
    Version(int major, int minor, int build = -1, int revision = -1);

    /// Two to four parts separated by '.', each a whole number from 0 to 2147483647 (blanks
    /// around a part and a leading '+' are allowed). None for anything else: "1", "1.0.50-beta",
    /// "1..2", "1.2.3.4.5", "-1.0".
    static std::optional<Version> Parse(std::string_view text);

    int Major() const { return major_; }
    int Minor() const { return minor_; }
    /// -1 when absent.
    int Build() const { return build_; }
    int Revision() const { return revision_; }

    /// The parts present, joined by '.': "1.4.0".
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;

private:
    // Declared in comparison order.
    int major_;
    int minor_;
    int build_;
    int revision_;
};

} // namespace engine
