/*
 * Tidies the catalogue and checks one analytics setting for the editor.
 */
#include "services/purchases/TradwinConfig.h"

#include <algorithm>

namespace services {

// A product whose rewards are all dropped stays, with an empty reward list.
void TradwinConfig::TrimProducts() {
    std::erase_if(products, [](const IapProduct& product) { return product.id.empty(); });
    for (auto& product : products)
        std::erase_if(product.rewards,
                      [](const PurchaseReward& reward) { return reward.item.empty(); });
}

// Both outputs are written on either path, so no earlier message lingers. False only brings up the
// warning; the setting itself is not changed here.
bool TradwinConfig::ValidateSendIapAnalyticsToAdjust(bool value, std::string& errorMessage,
                                                     EditorMessageType& messageType) {
    if (!value) {
        errorMessage.clear();
        messageType = EditorMessageType::None;
        return true;
    }
    errorMessage = "Usually, IAP events are sent from Admost to Adjust automatically. \n"
                   "Thus, enabling this may cause duplicate events on Adjust dashboard. \n"
                   "Please contact to your project manager for further details.";
    messageType = EditorMessageType::Warning;
    return false;
}

} // namespace services
