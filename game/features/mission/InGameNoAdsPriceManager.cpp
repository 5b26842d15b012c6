// Stands in for the timed no-ads reward with the least its callers need for now.
#include "game/features/mission/InGameNoAdsPriceManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/storage/StoredPreferences.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(InGameNoAdsPriceManager);

bool InGameNoAdsPriceManager::IsInGameNoAdsPriceActive() {
    return engine::StoredPreferences::GetInt("IsInGameNoAdsPriceActive", 0) == 1;
}

} // namespace game
