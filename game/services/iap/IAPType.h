#pragma once

#include <cstdint>

namespace game {

/// The kinds of shop items and offers.
enum class IAPType : std::int32_t {
    None = 0,
    Hints10 = 1,
    Hints20 = 2,
    Hints50 = 3,
    NoAds = 4,
    SuperNoAds = 5,
    UltraPack = 6,
    Subscriptions = 7,
};

} // namespace game
