#pragma once

#include "engine/assets/FieldCodec.h"

#include <string>
#include <vector>

namespace game {

/// The quotes of the claim container's speech balloon: localization terms.
struct LeftOrRightClaimPanelQuoteData {
    std::vector<std::string> quotes;

    const std::vector<std::string>& Quotes() const { return quotes; }

    static void DescribeFields(engine::FieldList<LeftOrRightClaimPanelQuoteData>& fields) {
        fields.Add("quotes", &LeftOrRightClaimPanelQuoteData::quotes);
    }
};

} // namespace game
