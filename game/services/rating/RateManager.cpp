#include "game/services/rating/RateManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/storage/StoredPreferences.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/levels/LevelManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(RateManager);

namespace rate_manager {
constexpr const char* kRateUs = "RateUs";
} // namespace rate_manager

void RateManager::OnStart() {
    ToggleEvents(true);
}

void RateManager::OnDestroy() {
    ToggleEvents(false);
}

void RateManager::ToggleEvents(bool isToggled) {
    subscription_.Disconnect();
    hub_.Reset();
    if (!isToggled) return;
    const auto& root = GameManager::Instance;
    if (!root || !root->EventManager) return;
    hub_ = root->EventManager;
    const auto& config = root->FernvaleConfig();
    auto& event = config && config->autoNextLevel ? hub_->OnLevelTransitionCompleted
                                                  : hub_->OnShowNextLevelPanel;
    subscription_ = engine::ScopedSubscription(event, [this] { TryToShowPanel(); });
}

bool RateManager::IsRateUsDisplayable() const {
    if (engine::StoredPreferences::GetInt(rate_manager::kRateUs, 0) == 1) return false;
    const auto& root = GameManager::Instance;
    const auto levels = GameManager::LevelsOf();
    if (!root || !root->FernvaleConfig() || !levels) return false;
    return levels->CurrentLevelIndexPO() == root->FernvaleConfig()->rateUsLevelIndex;
}

void RateManager::TryToShowPanel() {
    if (!IsRateUsDisplayable()) return;
    hub_->ShowPopup(PopupType::RateUs);
    engine::StoredPreferences::SetInt(rate_manager::kRateUs, 1);
}

} // namespace game
