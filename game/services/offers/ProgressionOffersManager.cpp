/*
 * Counts rewarded hint videos, shown interstitials and special chapters unlocked by video, and
 * opens a one-time offer once its count reaches the configured threshold. Each event handler
 * stores the raised count in PlayerData first, then checks the offer's shown flag and threshold,
 * then asks the offer panel to open and sets the flag. The panel still applies its own conditions.
 * TryOpenNoAdsPanel shares the no-ads count and flag with the interstitial handler.
 */
#include "game/services/offers/ProgressionOffersManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/core/data/PlayerData.h"
#include "game/core/ui/UIManager.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/services/hints/HintManager.h"
#include "game/services/offers/ProgressionOfferPanel.h"
#include "services/ads/InterstitialAd.h"
#include "services/ads/Kestrow.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ProgressionOffersManager);

// Needs a non-null root. The callbacks capture this object directly, so the subscriptions must not
// outlive it; OnDestroy disconnects them.
void ProgressionOffersManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    hintManager_ = gameManager->hintManager;
    specialLevelsManager_ = gameManager->SpecialLevelsManager;
    if (hintManager_) {
        hintSubscription_ = engine::ScopedSubscription(hintManager_->onHintGetByRewarded,
                                                       [this] { HintGetByRewarded(); });
    }
    interstitialSubscription_ = engine::ScopedSubscription(
        services::Kestrow::Interstitial().Shown,
        [this](const services::AdDTO& adDto) { InterstitialShown(adDto); });
    if (specialLevelsManager_) {
        unlockSubscription_ = engine::ScopedSubscription(
            specialLevelsManager_->OnUnlockSpecialLevelWithRewarded,
            [this] { SpecialLevelsManagerOnOnUnlockSpecialLevelWithRewarded(); });
    }
}

void ProgressionOffersManager::InitIAPPrices(const services::IapProduct& hints10Prd,
                                             const services::IapProduct& hints20Prd,
                                             const services::IapProduct& hints50Prd,
                                             const services::IapProduct& noAdsPrd,
                                             const services::IapProduct& superNoAdsPrd,
                                             const services::IapProduct& ultraPackPrd) {
    // Falls back to the static root, so prices can be passed on before Initialize has cached one.
    // Without a UI manager or offer panel the call does nothing.
    const auto& root = GameManager ? GameManager : GameManager::Instance;
    if (!root || !root->UiManager || !root->UiManager->ProgressionOfferPanel) return;
    root->UiManager->ProgressionOfferPanel->InitIAPPrices(hints10Prd, hints20Prd, hints50Prd,
                                                          noAdsPrd, superNoAdsPrd, ultraPackPrd);
}

// Takes a pointer to a panel field instead of the sub-panel itself, so callers can name an offer
// without first checking that the offer panel exists.
template <class Member> void ProgressionOffersManager::OpenOffer(Member member) {
    auto panel =
        UiManager ? UiManager->ProgressionOfferPanel : engine::Ref<ProgressionOfferPanel>();
    if (panel) panel->OpenPanel((*panel).*member);
}

void ProgressionOffersManager::HintGetByRewarded() {
    // The video just watched is included, so a threshold of 1 is met by the first one.
    const int count = PlayerData::HintRewardedVideoWatchCount() + 1;
    PlayerData::SetHintRewardedVideoWatchCount(count);
    struct HintOffer {
        int (*isShown)();
        void (*setShown)(int);
        std::int32_t threshold;
        engine::Ref<engine::SceneObject> ProgressionOfferPanel::*panel;
    };
    // Pairs each offer's flag accessors with its threshold and sub-panel, so one loop serves the
    // three. The thresholds are read anew on every event and follow later changes.
    const HintOffer offers[] = {
        {&PlayerData::IsHint10OfferShown, &PlayerData::SetIsHint10OfferShown,
         _progressionOfferData.ForHint10RewardedCount, &ProgressionOfferPanel::hint10OfferPanel},
        {&PlayerData::IsHint20OfferShown, &PlayerData::SetIsHint20OfferShown,
         _progressionOfferData.ForHint20RewardedCount, &ProgressionOfferPanel::hint20OfferPanel},
        {&PlayerData::IsHint50OfferShown, &PlayerData::SetIsHint50OfferShown,
         _progressionOfferData.ForHint50RewardedCount, &ProgressionOfferPanel::hint50OfferPanel},
    };
    for (const auto& offer : offers) {
        // The offers are judged independently, so one video may open several. With thresholds 1, 2
        // and 3 and clear flags, the first video opens the 10-hint offer, the second the 20-hint
        // and the third the 50-hint.
        if (offer.isShown() != 0 || count < offer.threshold) continue;
        OpenOffer(offer.panel);
        // Set after the request whatever the panel decided, since OpenOffer returns no result.
        offer.setShown(1);
    }
}

void ProgressionOffersManager::InterstitialShown(const services::AdDTO&) {
    const int count = PlayerData::InstertitialWatchCount() + 1;
    // Stored before the early returns, so interstitials keep counting while the offer is held
    // back; TryOpenNoAdsPanel reads the same count.
    PlayerData::SetInstertitialWatchCount(count);
    const auto& config = GameManager ? GameManager->FernvaleConfig() : nullptr;
    // With autoNextLevel on, the handler leaves without setting the flag, so the offer remains
    // available to TryOpenNoAdsPanel.
    if ((config && config->autoNextLevel) || PlayerData::IsNoAdsOfferShown() != 0) return;
    if (count < _progressionOfferData.ForNoAdsOfferInsterstitialCount) return;
    OpenOffer(&ProgressionOfferPanel::noAdsOfferPanel);
    PlayerData::SetIsNoAdsOfferShown(1);
}

void ProgressionOffersManager::SpecialLevelsManagerOnOnUnlockSpecialLevelWithRewarded() {
    const int count = PlayerData::SpecialLevelUnlockWithRewardedCount() + 1;
    PlayerData::SetSpecialLevelUnlockWithRewardedCount(count);
    if (PlayerData::IsUltraPackOfferShown() != 0) return;
    if (count < _progressionOfferData.ForUltraPackOfferSpecialLevelUnlockCount) return;
    OpenOffer(&ProgressionOfferPanel::ultraPackOfferPanel);
    PlayerData::SetIsUltraPackOfferShown(1);
}

// Opens nothing itself: it claims the offer by setting the flag and leaves the showing to the
// caller. With a threshold of 1, a count of 0 returns false, a count of 1 returns true once, and
// later calls return false until the flag is reset.
bool ProgressionOffersManager::TryOpenNoAdsPanel() {
    if (PlayerData::IsNoAdsOfferShown() != 0 ||
        PlayerData::InstertitialWatchCount() <
            _progressionOfferData.ForNoAdsOfferInsterstitialCount)
        return false;
    PlayerData::SetIsNoAdsOfferShown(1);
    return true;
}

// Changes the hint thresholds as well as the interstitial one, in this component only. Stored
// counts, shown flags and the ultra-pack threshold stay as they are.
void ProgressionOffersManager::UpdateNoAdsIntersCount() {
    _progressionOfferData.ForHint10RewardedCount = 1;
    _progressionOfferData.ForHint20RewardedCount = 2;
    _progressionOfferData.ForHint50RewardedCount = 3;
    _progressionOfferData.ForNoAdsOfferInsterstitialCount = 1;
}

// Counts and flags are cleared together; with the flags alone cleared, the old counts would meet
// the thresholds at the next event. The ultra-pack flag and its unlock count are left alone.
void ProgressionOffersManager::ResetOfferShownData() {
    PlayerData::SetIsNoAdsOfferShown(0);
    PlayerData::SetInstertitialWatchCount(0);
    PlayerData::SetHintRewardedVideoWatchCount(0);
    PlayerData::SetIsHint10OfferShown(0);
    PlayerData::SetIsHint20OfferShown(0);
    PlayerData::SetIsHint50OfferShown(0);
}

void ProgressionOffersManager::OnDestroy() {
    // Disconnected first, so no event can reach this object while its references are being
    // released.
    hintSubscription_.Disconnect();
    interstitialSubscription_.Disconnect();
    unlockSubscription_.Disconnect();
    hintManager_.Reset();
    specialLevelsManager_.Reset();
    CustomBehaviour::OnDestroy();
}

} // namespace game
