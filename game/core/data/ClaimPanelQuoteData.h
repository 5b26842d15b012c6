#pragma once

#include "engine/assets/FieldCodec.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// The quotes of the level-complete panel's claim container, one per level index: the
/// configuration asset "Config/ClaimPanelQuoteData".
class ClaimPanelQuoteData {
public:
    std::vector<std::string> QuoteDatas{};

    /// The shared asset; null when it is not shipped.
    static std::shared_ptr<ClaimPanelQuoteData> Load();

    static void DescribeFields(engine::FieldList<ClaimPanelQuoteData>& fields);
};

} // namespace game
