// Stands in for the rating popup's star with the least the popup needs for now.
#include "game/services/rating/RateStars.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(RateStars);

void RateStars::ApplyRate() {
    if (holder) holder->SetSprite(filledSprite);
}

void RateStars::ResetRate() {
    if (holder) holder->SetSprite(defaultSprite);
}

} // namespace game
