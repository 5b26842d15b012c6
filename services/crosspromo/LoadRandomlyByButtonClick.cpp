/*
 * Sets its card up without a pinned promotion, loads it, and ties the button to further loads
 * while the component is enabled.
 */
#include "services/crosspromo/LoadRandomlyByButtonClick.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/ButtonClickBinding.h"

namespace services {

QUIMBLY_REGISTER_COMPONENT(LoadRandomlyByButtonClick);

void LoadRandomlyByButtonClick::OnEnable() {
    // Set before the first `Load`; later taps call `Load` alone and rely on these settings.
    card->SetShowPinnedPromo(false);
    card->SetPromoMap("");
    card->Load();
    engine::BindButtonClick(load, click_, *this, &LoadRandomlyByButtonClick::OnLoadClick, true);
}

void LoadRandomlyByButtonClick::OnDisable() {
    engine::BindButtonClick(load, click_, *this, &LoadRandomlyByButtonClick::OnLoadClick, false);
}

void LoadRandomlyByButtonClick::OnLoadClick() {
    card->Load();
}

} // namespace services
