#pragma once

#include "engine/assets/FieldCodec.h"

#include <string>

namespace game {

/// The game's cross-promotion settings asset. The boot component reads its pinned promotion id.
struct CrossPromoSettings {
    static constexpr const char* PinnedPromoID = "Quimbly2";
    /// Auto-close time of a mini card, seconds; remote key "miniCrossPromoCloseDuration".
    float miniCrossPromoCloseDuration = 0.f;
    /// Auto-close time of a half-page card, seconds; remote key
    /// "halfPageCrossPromoCloseDuration".
    float halfPageCrossPromoCloseDuration = 0.f;

    /// "Quimbly2".
    static std::string GetPinnedPromoID() { return PinnedPromoID; }

    static void DescribeFields(engine::FieldList<CrossPromoSettings>& fields) {
        fields.Add("miniCrossPromoCloseDuration", &CrossPromoSettings::miniCrossPromoCloseDuration)
            .Add("halfPageCrossPromoCloseDuration",
                 &CrossPromoSettings::halfPageCrossPromoCloseDuration);
    }
};

} // namespace game
