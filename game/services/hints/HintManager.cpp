#include "game/services/hints/HintManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "game/levels/hints/HintBase.h"
#include "game/levels/hints/HintPanel.h"

#include <algorithm>
#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(HintManager);

void HintManager::Init() {
    onRemoveHint.Unsubscribe(removeToken_);
    removeToken_ = onRemoveHint.Subscribe([this](int amount) { RemoveHint(amount); });
    auto levels = game::GameManager::LevelsOf();
    if (levels && levels->LastPlayedLevelIndex() == -1) SetFreeHintAmount(1);
    SetHintType();
    engine::EngineLog::Warning("Hint Amount :" + std::to_string(CurrentHintAmount()));
}

bool HintManager::CanActivateHint() const {
    auto level = HintBase::CurrentLevel();
    return level && level->LevelHint && level->LevelHint->IsThereAnyLive();
}

int HintManager::CurrentHintAmount() const {
    return std::max(0, HintPanel::HintAmount());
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
    case HintType::Free:
        ShowHint();
        SetFreeHintAmount(0);
        break;
    case HintType::Rewarded:
        engine::EngineLog::Warning("HintManager: no rewarded video to pay for a hint");
        break;
    }
}

bool HintManager::IsFreeHint() const {
    auto levels = game::GameManager::LevelsOf();
    return levels && levels->HasFreeHint() == 1 && levels->CurrentLevelIndexPO() <= 1 &&
           levels->currentLevelMode != LevelMode::Special;
}

void HintManager::SetFreeHintAmount(int amount) {
    if (auto levels = game::GameManager::LevelsOf()) levels->SetHasFreeHint(amount);
}

void HintManager::RemoveHint(int amount) {
    HintPanel::SetHintAmount(std::max(0, CurrentHintAmount() - amount));
}

void HintManager::AddHint(int amount) {
    HintPanel::SetHintAmount(CurrentHintAmount() + amount);
    onUpdateText.Raise();
}

void HintManager::ShowHint() {
    auto level = HintBase::CurrentLevel();
    if (level && level->LevelHint) {
        level->LevelHint->Show();
    } else {
        engine::EngineLog::Warning("HintManager: no level to show a hint in");
    }
    onCloseHintButton.Raise();
}

void HintManager::OnDestroy() {
    onRemoveHint.Unsubscribe(removeToken_);
    removeToken_ = 0;
    onSetHintType = nullptr;
}

} // namespace game
