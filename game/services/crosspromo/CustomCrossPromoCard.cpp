#include "game/services/crosspromo/CustomCrossPromoCard.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(CustomCrossPromoCard);

bool CustomCrossPromoCard::ShouldLoad(framework::InitializationResult state) const {
    return services::CrossPromoCard::ShouldLoad(state) ||
           (state == framework::InitializationResult::FailedToInitialize && showWhenNoInternet);
}

} // namespace game
