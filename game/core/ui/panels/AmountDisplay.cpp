#include "game/core/ui/panels/AmountDisplay.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/panels/CoinPanel.h"

#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(AmountDisplay);

void AmountDisplay::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    publishSubscription_.Disconnect();
    coinPanel_ = UiManager->CoinPanel;
    if (!coinPanel_) return;
    publishSubscription_ = engine::ScopedSubscription(coinPanel_->OnPublishAmount,
                                                      [this](int amount) { ShowAmount(amount); });
}

void AmountDisplay::ShowAmount(int amount) {
    if (auto text = Text()) text->SetText(std::to_string(amount));
}

void AmountDisplay::OnDestroy() {
    publishSubscription_.Disconnect();
    coinPanel_.Reset();
    CustomBehaviour::OnDestroy();
}

} // namespace game
