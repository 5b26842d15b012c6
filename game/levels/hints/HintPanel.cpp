#include "game/levels/hints/HintPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/storage/StoredPreferences.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/services/hints/HintManager.h"

#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(HintPanel);

namespace {

constexpr const char* kHintAmountKey = "HintAmount";

} // namespace

void HintPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    // Handlers held by longer-lived objects act only while the panel lives.
    HintBtn->Initialize(gameManager, WeakAction(*this, &HintPanel::ClickHintButton), false);

    hub_ = EventManager;
    hintManager_ = Manager();
    subscriptions_.clear();
    subscriptions_.emplace_back(hub_->OnPlayScreen,
                                WeakAction(*this, &HintPanel::ActivateHintButton));
    subscriptions_.emplace_back(hub_->OnShowNextLevelPanel,
                                WeakAction(*this, &HintPanel::DeActivateHintButton));
    if (!hintManager_) return;
    subscriptions_.emplace_back(hintManager_->onCloseHintButton,
                                WeakAction(*this, &HintPanel::DeActivateHintButton));
    subscriptions_.emplace_back(hintManager_->onSubtractHint,
                                WeakAction(*this, &HintPanel::SubtractHint));
    subscriptions_.emplace_back(hintManager_->onUpdateText,
                                WeakAction(*this, &HintPanel::SetHintAmountText));
}

void HintPanel::ShowPanel() {
    UIPanel::ShowPanel();
    SetHintTypeVisuals();
}

void HintPanel::SetHintTypeVisuals() {
    auto manager = Manager();
    if (!manager) return;
    manager->SetHintType();
    manager->onSetHintType =
        WeakHandler(*this, [](HintPanel& panel, HintType type) { panel.UpdateVisual(type); });
}

void HintPanel::ShowHintBtn() {
    auto manager = Manager();
    if (manager && manager->CanActivateHint()) ActivateHintButton();
}

void HintPanel::ActivateHintButton() {
    HintBtn->SetEnabled(true);
    HintBtn->GetSceneObject()->SetActive(true);
    SetHintTypeVisuals();
}

void HintPanel::DeActivateHintButton() {
    HintBtn->GetSceneObject()->SetActive(false);
}

void HintPanel::DisableHintButton() {
    HintBtn->SetEnabled(false);
}

void HintPanel::ClickHintButton() {
    if (auto manager = Manager()) manager->UseHint();
}

void HintPanel::SubtractHint() {
    auto manager = Manager();
    if (manager && !manager->onRemoveHint.Empty()) manager->onRemoveHint.Raise(1);
    SetHintAmountText();
}

void HintPanel::SetHintAmountText() {
    auto manager = Manager();
    if (!manager || !HintAmountText) return;
    HintAmountText->SetText(std::to_string(manager->CurrentHintAmount()));
}

void HintPanel::UpdateVisual(HintType type) {
    switch (type) {
    case HintType::Free:
        SetFree();
        break;
    case HintType::Amount:
        SetAmount();
        break;
    case HintType::Rewarded:
        SetRewarded();
        break;
    }
}

void HintPanel::SetFree() {
    ShowOnly(FreeGO);
}

void HintPanel::SetAmount() {
    SetHintAmountText();
    ShowOnly(AmountGO);
}

void HintPanel::SetRewarded() {
    ShowOnly(RewardedGO);
}

void HintPanel::AddHint(int /*amount*/) {
    PopulateHintVisuals();
}

void HintPanel::PopulateHintVisuals() {
    SetHintAmountText();
    SetHintTypeVisuals();
}

int HintPanel::HintAmount() {
    return engine::StoredPreferences::GetInt(kHintAmountKey, 0);
}

void HintPanel::SetHintAmount(int value) {
    engine::StoredPreferences::SetInt(kHintAmountKey, value);
}

void HintPanel::ShowOnly(const engine::Ref<engine::SceneObject>& active) {
    for (const auto* look : {&FreeGO, &AmountGO, &RewardedGO}) {
        if (*look) (*look)->SetActive(look->Get() == active.Get());
    }
}

engine::Ref<game::HintManager> HintPanel::Manager() const {
    const auto& root = GameManager ? GameManager : GameManager::Instance;
    auto manager = root ? root->hintManager : engine::Ref<game::HintManager>();
    if (!manager) engine::EngineLog::Error("HintPanel: the scene has no hint manager");
    return manager;
}

void HintPanel::OnDestroy() {
    // Before the base drops the hub and the hint manager the subscriptions refer to.
    subscriptions_.clear();
    hub_.Reset();
    hintManager_.Reset();
    UIPanel::OnDestroy();
}

} // namespace game
