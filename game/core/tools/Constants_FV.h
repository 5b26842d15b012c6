#pragma once

#include <cstdint>

namespace game {

/// The studio's named constants.
class Constants_FV {
public:
    Constants_FV() = delete;

    /// Stored-preference key of the coin amount.
    static constexpr const char* DIAMOND_AMOUNT_NAME = "DIAMOND_AMOUNT_NAME";
    /// Coin amount when the key is absent.
    static constexpr int DIAMOND_AMOUNT_DEFAULT_VALUE = 150;
    /// Coins needed: an amount above 74 is enough.
    static constexpr int MINIMUM_REQUIRED = 75;
    /// Stored-preference key of the chosen language.
    static constexpr const char* CURRENT_LANGUAGE = "CURRENT_LANGUAGE";
    /// Scene-object tags of the passive triggers and the active mechanics.
    static constexpr const char* PASSIVE_TRIGGER = "PASSIVE_TRIGGER";
    static constexpr const char* ACTIVE_MECHANIC = "ACTIVE_MECHANIC";
    /// Short durations, in seconds.
    static constexpr float duration_025 = 0.25f;
    static constexpr float duration_05 = 0.5f;
    static constexpr std::uint8_t duration_1 = 1;
    static constexpr std::uint8_t duration_2 = 2;

    /// The stored preference "IsFirstSession"; 1 when absent.
    static int IsFirstSession();
    static void SetIsFirstSession(int value);
};

} // namespace game
