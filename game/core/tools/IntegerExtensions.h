#pragma once

#include <cstdint>
#include <string>

namespace game {

/// Whole-number texts.
class IntegerExtensions {
public:
    IntegerExtensions() = delete;

    /// The abbreviated text in the current culture: below 1000 the decimal text; otherwise the
    /// value in thousands, millions or billions with two decimals ("1.50k", "1.23m"), dropped
    /// when they are zeros ("2k"). The exponent comes from a single-precision logarithm, so
    /// 999999 gives "1000k".
    static std::string AbbrivateNum(std::int32_t number);
};

} // namespace game
