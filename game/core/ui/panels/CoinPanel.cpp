#include "game/core/ui/panels/CoinPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/math/Color.h"
#include "engine/routine/Waits.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Shadow.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/tools/GenericTools.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(CoinPanel);

namespace {

constexpr std::size_t kFlyingCoins = 5;
constexpr float kAddingTextSeconds = 1.f;
constexpr float kAddingTextDistance = -150.f;

} // namespace

void CoinPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    if (amountDisplay) amountDisplay->Initialize(gameManager);
    GenericTools::SetActive(addingText, false);
}

int CoinPanel::CoinAmount() {
    return engine::StoredPreferences::GetInt(kCoinAmountKey, kDefaultCoinAmount);
}

void CoinPanel::SetCoinAmount(int amount) {
    engine::StoredPreferences::SetInt(kCoinAmountKey, amount);
}

void CoinPanel::OnStart() {
    OnPublishAmount.Raise(CoinAmount());
}

void CoinPanel::OnDestroy() {
    OnPublishAmount.Clear();
    UIPanel::OnDestroy();
}

void CoinPanel::AddAmount(int amount, bool withAddingText, bool withFlyingIcon,
                          engine::Vector3 startPosition) {
    if (withAddingText) AnimateAddingText(amount);
    if (withFlyingIcon && amount > 0) StartRoutine(FlyCoins(startPosition));
    AnimateCounter(amount);
    // The balance is stored when the display ends, even if the panel is gone by then.
    auto self = Self<CoinPanel>();
    Delay([self, amount] { self.Get()->AddDirectly(amount); }, _AmountDisplayAnimDuration);
    if (amount > 0 && AudioManager) AudioManager->PlayOneShotForUI(0);
}

void CoinPanel::AddDirectly(int amount) {
    SetCoinAmount(CoinAmount() + amount);
    OnPublishAmount.Raise(CoinAmount());
}

void CoinPanel::AnimateAddingText(int amount) {
    if (!addingText) return;
    auto transform = addingText->GetTransform();
    engine::TweenRunner::Current().KillTarget(transform);
    bool isNegative = amount < 0;
    if (isNegative) {
        addingText->SetColor(
            engine::Color{75.f / 255.f, 75.f / 255.f, 75.f / 255.f, 100.f / 255.f});
        addingText->SetText(std::to_string(amount));
    } else {
        addingText->SetColor(engine::Color{1.f, 200.f / 255.f, 0.f, 1.f});
        addingText->SetText("+" + std::to_string(amount));
    }
    addingText->GetSceneObject()->SetActive(true);
    transform->SetLocalPosition({0.f, isNegative ? 0.f : kAddingTextDistance, 0.f});
    if (auto shadow = addingText->GetComponent<engine::Shadow>()) shadow->SetEnabled(!isNegative);
    auto text = addingText;
    engine::Tween::MoveLocal(transform, engine::VectorAxis::Y,
                             isNegative ? kAddingTextDistance : 0.f, kAddingTextSeconds)
        .OnComplete([text] { GenericTools::SetActive(text, false); });
}

void CoinPanel::AnimateCounter(int amount) {
    auto display = amountDisplay;
    int from = CoinAmount();
    engine::Tween::Value(from, from + amount, _AmountDisplayAnimDuration, [display](int value) {
        if (display) display->ShowAmount(value);
    }).SetEase(engine::EaseType::InOutCubic);
}

engine::Routine CoinPanel::FlyCoins(engine::Vector3 startPosition) {
    std::size_t count = std::min(kFlyingCoins, goingCoins.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto coin = goingCoins[i];
        if (coin && Icon) {
            coin->SetActive(true);
            auto transform = coin->GetTransform();
            transform->SetPosition(startPosition);
            transform->SetLocalScale({0.5f, 0.5f, 0.5f});
            engine::Tween::Scale(transform, 1.5f, 0.5f)
                .SetEase(engine::EaseType::InOutCubic)
                .SetLoops(2, engine::LoopType::Yoyo);
            engine::Tween::Move(transform, Icon->Position(), 1.f)
                .SetEase(engine::EaseType::InOutCubic)
                .OnComplete([coin] {
                    if (coin) coin->SetActive(false);
                });
            transform->SetParent(Icon->Parent());
        }
        co_await engine::WaitSeconds(0.1);
    }
}

} // namespace game
