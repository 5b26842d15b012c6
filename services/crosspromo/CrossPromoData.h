#pragma once

#include "services/crosspromo/CrossPromo.h"

#include <map>
#include <string>

namespace services {

/// The promotion set: the pinned promotion's id and the promotions by id.
struct CrossPromoData {
    std::string PinnedPromoId;
    /// Kept in key order (the JSON reader orders an object's members by name).
    std::map<std::string, CrossPromo> Promos;

    static void DescribeFields(engine::FieldList<CrossPromoData>& list) {
        list.Add("PinnedPromoId", &CrossPromoData::PinnedPromoId)
            .Add("Promos", &CrossPromoData::Promos);
    }
};

void to_json(nlohmann::json& json, const CrossPromoData& data);

} // namespace services
