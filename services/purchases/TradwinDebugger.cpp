/*
 * Fills the debug page from the service and catalogue present when the page is built.
 */
#include "services/purchases/TradwinDebugger.h"

#include "engine/object/TypeNames.h"
#include "services/purchases/Tradwin.h"

#include <limits>

namespace services {

void TradwinDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    constexpr int kFirst = std::numeric_limits<int>::min();
    // Without a registered service the readiness view is left out, but the restore button is still
    // added.
    if (const auto& service = Tradwin::Service()) {
        // Held weakly so that the page does not keep the service alive; once it is gone, the view
        // reads false.
        const std::weak_ptr<IPurchasingService> weak = service;
        AddRequiredView<bool>(
            engine::ReadableTypeName(typeid(*service)),
            [weak] {
                const auto held = weak.lock();
                return held && held->Ready();
            },
            {}, kFirst + 5);
    }
    AddRequiredButton("TryRestore", [] { Tradwin::TryRestore(); }, kFirst + 6);
}

void TradwinDebugger::InitializeOptionalParameters() {
    if (auto config = ModuleConfig()) {
        for (const auto& product : config->Products()) {
            // The lambdas copy the product and its id, so they do not point into the config's
            // list.
            AddOptionalView<bool>(
                product.id, [product] { return Tradwin::IsPurchased(product); }, {}, 0);
            AddOptionalButton(
                product.id, [id = product.id] { Tradwin::TryPurchase(id, {}); }, 0);
        }
    }
    AddOptionalButton("RefreshOptionalContainer", [this] { RefreshOptionalContainer(); }, 0);
}

} // namespace services
