/*
 * Picks a product's id for one store: an override under the store's `EnumName` wins, and without a
 * config the fallback is empty text.
 */
#include "services/purchases/IapProduct.h"

#include "services/purchases/Tradwin.h"

namespace services {

std::string IapProduct::GetStoreSpecificId(IapStore store) const {
    if (auto it = storeSpecificIds.find(EnumName(store)); it != storeSpecificIds.end())
        return it->second;
    auto config = Tradwin::Config();
    return config && config->UseProductIdForNonOverriddenStores ? id : std::string();
}

} // namespace services
