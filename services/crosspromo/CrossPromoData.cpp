/*
 * Writes a promotion, or the whole promotion set, as a JSON object. Converting the set's map runs
 * the promotion overload on each of its values, so a field left out of that overload is missing
 * from the saved set too.
 */
#include "services/crosspromo/CrossPromoData.h"

namespace services {

void to_json(nlohmann::json& json, const CrossPromo& promo) {
    // nlohmann::json turns a brace list made up only of pairs that start with a string into an
    // object, not an array.
    json = {{"title", promo.title},
            {"clickUrl", promo.clickUrl},
            {"impressionUrl", promo.impressionUrl},
            {"localImagePath", promo.localImagePath},
            {"hrImages", promo.hrImages},
            {"mrImages", promo.mrImages},
            {"lrImages", promo.lrImages},
            {"videoUrl", promo.videoUrl},
            {"remoteVideoExtension", promo.remoteVideoExtension},
            {"localVideoPath", promo.localVideoPath},
            {"iosAppID", promo.iosAppID},
            {"iosDeeplinkUrl", promo.iosDeeplinkUrl}};
}

void to_json(nlohmann::json& json, const CrossPromoData& data) {
    json = {{"PinnedPromoId", data.PinnedPromoId}, {"Promos", data.Promos}};
}

} // namespace services
