#include "game/services/hints/HintManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "framework/holdra/Holdra.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "game/levels/hints/HintBase.h"
#include "game/levels/hints/HintPanel.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/RemoteEventsManager.h"
#include "game/services/iap/IAPManager.h"
#include "services/purchases/Tradwin.h"

#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(HintManager);

void HintManager::Init() {
    const auto& root = GameManager::Instance;
    hintItem_ = root && root->iapManager ? root->iapManager->hintsItem : nullptr;
    MigrateStoredHints();

    subscriptions_.clear();
    subscriptions_.emplace_back(onRemoveHint, [this](int amount) { RemoveHint(amount); });
    subscriptions_.emplace_back(
        services::Tradwin::Purchased(),
        [this](const services::PurchaseInfo& info, bool notifyUser, bool isRenewal) {
            Success(info, notifyUser, isRenewal);
        });
    subscriptions_.emplace_back(services::Tradwin::RestoreSuccess(), [this] { RestoreSuccess(); });

    auto levels = GameManager::LevelsOf();
    if (levels && levels->LastPlayedLevelIndex() == -1) SetFreeHintAmount(1);
    SetHintType();
    engine::EngineLog::Warning("Hint Amount :" + std::to_string(CurrentHintAmount()));
}

void HintManager::MigrateStoredHints() {
    // The old count is dropped only once the inventory holds it.
    if (!hintItem_ || !framework::Holdra::Instance().Ready()) return;
    const int stored = HintPanel::HintAmount();
    if (stored > 0) framework::Holdra::AddItem(hintItem_->Id(), stored);
    if (stored != 0) HintPanel::SetHintAmount(0);
}

int HintManager::CurrentHintAmount() const {
    return hintItem_ ? framework::Holdra::GetOwnedQuantity(hintItem_->Id()) : 0;
}

void HintManager::SetHintType() {
    if (IsFreeHint()) {
        hintType_ = HintType::Free;
    } else if (CurrentHintAmount() > 0) {
        hintType_ = HintType::Amount;
    } else {
        hintType_ = HintType::Rewarded;
    }
    if (onSetHintType) onSetHintType(hintType_);
}

void HintManager::UseHint() {
    switch (hintType_) {
    case HintType::Amount:
        onSubtractHint.Raise();
        ShowHint();
        break;
    case HintType::Rewarded: {
        isHintByRewarded_ = true;
        const auto& root = GameManager::Instance;
        if (!root || !root->AdManager) {
            engine::EngineLog::Error("HintManager: the scene has no ad policy");
            break;
        }
        auto levels = GameManager::LevelsOf();
        const int levelNumber = levels ? levels->CurrentLevelIndexPO() : 0;
        // A rewarded video that grants after the component is gone shows nothing.
        root->AdManager->ShowRewardedVideo(WeakAction(*this, &HintManager::ShowHint), {},
                                           "Hint_" + std::to_string(levelNumber));
        break;
    }
    case HintType::Free:
        ShowHint();
        SetFreeHintAmount(0);
        break;
    }
}

void HintManager::ShowHint() {
    if (isHintByRewarded_) onHintGetByRewarded.Raise();
    if (hintType_ == HintType::Rewarded) {
        const auto& root = GameManager::Instance;
        if (root && root->iapManager && root->iapManager->X2HintsPurchased() && hintItem_) {
            framework::Holdra::AddItem(hintItem_->Id(), 1);
        }
        onUpdateText.Raise();
    }
    isHintByRewarded_ = false;
    auto level = HintBase::CurrentLevel();
    if (level && level->LevelHint) {
        level->LevelHint->Show();
    } else {
        engine::EngineLog::Warning("HintManager: no level to show a hint in");
    }
    onCloseHintButton.Raise();
    const auto& root = GameManager::Instance;
    if (root && root->RemoteEventsManager) root->RemoteEventsManager->DoOnClickHintButton();
}

bool HintManager::CanActivateHint() const {
    auto level = HintBase::CurrentLevel();
    return level && level->LevelHint && level->LevelHint->IsThereAnyLive();
}

void HintManager::AddHint(int amount) {
    const auto& root = GameManager::Instance;
    if (root && root->iapManager && root->iapManager->hintsItem) {
        framework::Holdra::AddItem(root->iapManager->hintsItem->Id(), amount);
    }
    onUpdateText.Raise();
}

void HintManager::RemoveHint(int amount) {
    if (hintItem_) framework::Holdra::RemoveItem(hintItem_->Id(), amount);
}

bool HintManager::IsFreeHint() const {
    if (HasItem() || HasSuperNoAds() || HasUltraPack()) return true;
    auto levels = GameManager::LevelsOf();
    return levels && levels->HasFreeHint() == 1 && levels->CurrentLevelIndexPO() <= 1 &&
           levels->currentLevelMode != LevelMode::Special;
}

bool HintManager::HasItem() const {
    return IAPManager::HasItem(unlimitedHintItem);
}

bool HintManager::HasSuperNoAds() const {
    return services::Tradwin::IsPurchased(superNoAds);
}

bool HintManager::HasUltraPack() const {
    return services::Tradwin::IsPurchased(ultraPack);
}

void HintManager::SetFreeHintAmount(int amount) {
    if (auto levels = GameManager::LevelsOf()) levels->SetHasFreeHint(amount);
}

void HintManager::Success(const services::PurchaseInfo& info, bool, bool) {
    for (const auto& product : iapProducts) {
        if (product.id == info.PurchasedProduct.id) {
            onUpdateText.Raise();
            break;
        }
    }
    SetHintType();
}

void HintManager::RestoreSuccess() {
    onUpdateText.Raise();
    SetHintType();
    engine::EngineLog::Log("Restore success and set hint type");
}

void HintManager::OnDestroy() {
    subscriptions_.clear();
    onSetHintType = nullptr;
}

} // namespace game
