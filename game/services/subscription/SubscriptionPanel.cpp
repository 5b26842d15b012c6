// Stands in for the subscription paywall panel with the least its callers need for now.
#include "game/services/subscription/SubscriptionPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SubscriptionPanel);

} // namespace game
