#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/util/Event.h"

#include <memory>
#include <vector>

namespace engine {
class Skeleton;
class Text;
} // namespace engine

namespace services {
struct IapProduct;
struct PurchaseInfo;
} // namespace services

namespace game {

class ClaimPanelQuoteData;
class CustomButton;

/// The level-complete panel's host content: a character with the level's quote and a no-ads
/// offer. The character plays its notepad animation, then one entry animation chosen at random
/// and that entry's follow-up.
///
/// The character's animation state has no field of its own: the engine's `Skeleton` is itself
/// the animation state (its tracks, entries and completion event), so the completion handlers
/// attach to `_hostSkeletonAnimation`.
class ClaimPanelContainer : public engine::Component {
public:
    /// Keeps the quotes, hides the buy button while no-ads is owned, follows purchases (until
    /// destroyed) and lets the buy button run the no-ads panel's purchase.
    void Initialize(std::shared_ptr<ClaimPanelQuoteData> quoteData);
    /// Hides the buy button when the purchase was the no-ads product.
    void NoAdsPurchased(const services::PurchaseInfo& purchase, bool notify, bool renewal);
    void NoAdsPurchased(const services::IapProduct& product);
    /// Shows quote `levelIndex` and starts the character. The caller keeps the index below the
    /// number of quotes; one outside them logs an error and shows an empty quote.
    void PrepareContainer(int levelIndex);
    /// The character and the quote hidden.
    void ResetContainer();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("_hostSkeletonAnimation", &ClaimPanelContainer::_hostSkeletonAnimation)
            .Add("_hostQuoteText", &ClaimPanelContainer::_hostQuoteText)
            .Add("_buyNoAdsButton", &ClaimPanelContainer::_buyNoAdsButton)
            .Add("_entryAnimationIds", &ClaimPanelContainer::_entryAnimationIds);
    }

    engine::Ref<engine::Skeleton> _hostSkeletonAnimation;
    engine::Ref<engine::Text> _hostQuoteText;
    engine::Ref<game::CustomButton> _buyNoAdsButton;
    /// The entry animations; each is followed by the animation of the next index.
    std::vector<int> _entryAnimationIds{0, 2, 4, 6};
    /// The entry animation chosen by the last `PrepareContainer`.
    int _selectedAnimationId = 0;
    std::shared_ptr<ClaimPanelQuoteData> _claimPanelQuoteData;

    /// The character's notepad animation.
    static constexpr int kNotepadAnimation = 8;

protected:
    void OnDestroy() override;

private:
    void HideBuyButtonWhenOwned();
    /// Runs `next` once, at the next completion of the character's animation.
    void OnceCompleted(std::function<void()> next);
    void DetachCompletion();

    engine::SubscriptionToken purchasedToken_ = 0;
    engine::SubscriptionToken completedToken_ = 0;
};

} // namespace game
