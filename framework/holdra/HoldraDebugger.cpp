#include "framework/holdra/HoldraDebugger.h"

#include "framework/holdra/Holdra.h"

namespace framework {

void HoldraDebugger::InitializeOptionalParameters() {
    Module().WhenReady([this](InitializationResult) {
        for (const auto& entry : Holdra::GetEntries()) {
            const auto itemId = entry.item->Id();
            AddOptionalView<int>(
                itemId, [itemId] { return Holdra::GetOwnedQuantity(itemId); }, {}, 0);
        }
        AddOptionalButton(
            "RefreshOptionalContainer", [this] { RefreshOptionalContainer(); }, 0);
    });
}

} // namespace framework
