#pragma once

#include "engine/assets/FieldCodec.h"

#include <cstdint>

namespace game {

/// How many events each one-time offer waits for.
struct ProgressionOfferData {
    /// Rewarded hint videos before the 10-hint offer.
    std::int32_t ForHint10RewardedCount = 0;
    /// Rewarded hint videos before the 20-hint offer.
    std::int32_t ForHint20RewardedCount = 0;
    /// Rewarded hint videos before the 50-hint offer.
    std::int32_t ForHint50RewardedCount = 0;
    /// Interstitials shown before the no-ads offer.
    std::int32_t ForNoAdsOfferInsterstitialCount = 0;
    /// Special chapters unlocked by rewarded video before the ultra-pack offer.
    std::int32_t ForUltraPackOfferSpecialLevelUnlockCount = 0;

    static void DescribeFields(engine::FieldList<ProgressionOfferData>& fields) {
        fields.Add("ForHint10RewardedCount", &ProgressionOfferData::ForHint10RewardedCount)
            .Add("ForHint20RewardedCount", &ProgressionOfferData::ForHint20RewardedCount)
            .Add("ForHint50RewardedCount", &ProgressionOfferData::ForHint50RewardedCount)
            .Add("ForNoAdsOfferInsterstitialCount",
                 &ProgressionOfferData::ForNoAdsOfferInsterstitialCount)
            .Add("ForUltraPackOfferSpecialLevelUnlockCount",
                 &ProgressionOfferData::ForUltraPackOfferSpecialLevelUnlockCount);
    }
};

} // namespace game
