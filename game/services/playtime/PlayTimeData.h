#pragma once

#include "engine/assets/FieldCodec.h"

#include <cstdint>

namespace game {

/// When the super-no-ads offer is due: hours since installation or seconds of play.
struct PlayTimeData {
    std::int32_t HoursAfterInstallToShowSuperNoAds = 0;
    std::int32_t PlayTimeSecondsToShowSuperNoads = 0;

    static void DescribeFields(engine::FieldList<PlayTimeData>& fields) {
        fields
            .Add("HoursAfterInstallToShowSuperNoAds",
                 &PlayTimeData::HoursAfterInstallToShowSuperNoAds)
            .Add("PlayTimeSecondsToShowSuperNoads", &PlayTimeData::PlayTimeSecondsToShowSuperNoads);
    }
};

} // namespace game
