#pragma once

#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/services/offers/ProgressionOfferData.h"

namespace services {
class AdDTO;
struct IapProduct;
} // namespace services

namespace game {

class HintManager;
class SpecialLevelsManager;

/// Counts what makes a one-time offer due (rewarded hint videos, interstitials, special chapters
/// unlocked by rewarded video) and opens the offer once per install. Each counter grows before
/// its test; an offer's stored flag is set when it fires, also when the panel opened nothing
/// (offer switch off or product owned): every offer gets one chance.
class ProgressionOffersManager : public CustomBehaviour {
public:
    /// The base caching, then the three counting subscriptions (removed when destroyed).
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    /// Forwards the six offer products to the UI root's offer panel.
    void InitIAPPrices(const services::IapProduct& hints10Prd,
                       const services::IapProduct& hints20Prd,
                       const services::IapProduct& hints50Prd, const services::IapProduct& noAdsPrd,
                       const services::IapProduct& superNoAdsPrd,
                       const services::IapProduct& ultraPackPrd);
    /// For builds that start the next level by themselves: false when the no-ads offer already
    /// fired or too few interstitials were counted; otherwise stores it as fired and answers
    /// true (the caller opens the sub-panel).
    bool TryOpenNoAdsPanel();
    /// Thresholds 1, 2, 3 for the hint offers and 1 for no-ads, in memory only.
    void UpdateNoAdsIntersCount();
    /// Clears the no-ads and hint offers' flags and counters.
    void ResetOfferShownData();

    /// A rewarded hint video was shown.
    void HintGetByRewarded();
    /// The ad module showed an interstitial.
    void InterstitialShown(const services::AdDTO& adDto);
    /// A special chapter was unlocked by a rewarded video.
    void SpecialLevelsManagerOnOnUnlockSpecialLevelWithRewarded();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("_progressionOfferData", &ProgressionOffersManager::_progressionOfferData);
    }

    ProgressionOfferData _progressionOfferData;

protected:
    void OnDestroy() override;

private:
    /// The UI root's offer panel opens `ProgressionOfferPanel::<member>`.
    template <class Member> void OpenOffer(Member member);

    engine::Ref<game::HintManager> hintManager_;
    engine::Ref<game::SpecialLevelsManager> specialLevelsManager_;
    engine::ScopedSubscription hintSubscription_;
    engine::ScopedSubscription interstitialSubscription_;
    engine::ScopedSubscription unlockSubscription_;
};

} // namespace game
