/*
 * Puts a picture from `Brisel` into the widget and remembers whether it came from the app's
 * resources, which later decides whether `Unload` may destroy it.
 */
#include "services/crosspromo/CrossPromoImageView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/texture/Texture2D.h"
#include "services/crosspromo/Brisel.h"

namespace services {

QUIMBLY_REGISTER_COMPONENT(CrossPromoImageView);

bool CrossPromoImageView::LoadImage(const CrossPromo& promo, Resolution resolution) {
    auto loaded = Brisel::LoadRandomImage(promo, resolution);
    // Leaving here keeps the old texture and its flag as a matching pair.
    if (!loaded.texture) return false;
    image->SetTexture(std::move(loaded.texture));
    localImage_ = loaded.fromResources;
    return true;
}

void CrossPromoImageView::Unload() {
    if (!image || localImage_) return;
    if (const auto texture = std::dynamic_pointer_cast<engine::Texture2D>(image->GetTexture()))
        texture->Destroy();
}

} // namespace services
