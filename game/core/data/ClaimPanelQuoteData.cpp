#include "game/core/data/ClaimPanelQuoteData.h"

#include "framework/core/TWUtility.h"

namespace game {

std::shared_ptr<ClaimPanelQuoteData> ClaimPanelQuoteData::Load() {
    return framework::TWUtility::LoadConfig<ClaimPanelQuoteData>();
}

void ClaimPanelQuoteData::DescribeFields(engine::FieldList<ClaimPanelQuoteData>& fields) {
    fields.Add("QuoteDatas", &ClaimPanelQuoteData::QuoteDatas);
}

} // namespace game
