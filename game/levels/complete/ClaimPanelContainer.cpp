/*
 * Fills the host content of the level-complete panel and keeps its no-ads button in step with
 * ownership. `Initialize` comes first: it supplies the quotes and subscribes to purchases, and
 * `PrepareContainer` then runs for each showing. The character's sequence is a chain of one-shot
 * completion handlers that share a single token, so at most one step is pending at a time.
 */
#include "game/levels/complete/ClaimPanelContainer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/data/ClaimPanelQuoteData.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/panels/NoAdsPanel.h"
#include "game/services/iap/IAPManager.h"
#include "services/purchases/Tradwin.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ClaimPanelContainer);

namespace {

engine::Ref<IAPManager> Iap() {
    const auto& root = GameManager::Instance;
    // Without a game root the result is an empty reference, and the ownership checks then leave
    // the button as it is.
    return root ? root->iapManager : engine::Ref<IAPManager>();
}

/// The no-ads panel's purchase action.
void PurchaseNoAds() {
    const auto& root = GameManager::Instance;
    // Looked up at each press, so an action assigned to the panel after `Initialize` is still
    // found; with no panel or no action the press does nothing.
    auto panel =
        root && root->UiManager ? root->UiManager->NoAdsPanel() : engine::Ref<game::NoAdsPanel>();
    if (panel && panel->PurchaseNoAdsDel) panel->PurchaseNoAdsDel();
}

} // namespace

void ClaimPanelContainer::Initialize(std::shared_ptr<ClaimPanelQuoteData> quoteData) {
    _claimPanelQuoteData = std::move(quoteData);
    HideBuyButtonWhenOwned();
    auto self = Self<ClaimPanelContainer>();
    // The token guards against a second subscription when `Initialize` runs again; the quotes and
    // the button action are still replaced.
    if (!purchasedToken_) {
        purchasedToken_ = services::Tradwin::Purchased().Subscribe(
            [self](const services::PurchaseInfo& purchase, bool notify, bool renewal) {
                if (self) self->NoAdsPurchased(purchase, notify, renewal);
            });
    }
    if (_buyNoAdsButton) {
        _buyNoAdsButton->Initialize(GameManager::Instance, [] { PurchaseNoAds(); });
    }
}

void ClaimPanelContainer::HideBuyButtonWhenOwned() {
    const auto iap = Iap();
    if (_buyNoAdsButton && iap && iap->IsNoAdsProductPurchased()) {
        _buyNoAdsButton->GetSceneObject()->SetActive(false);
    }
}

void ClaimPanelContainer::NoAdsPurchased(const services::PurchaseInfo& purchase, bool, bool) {
    NoAdsPurchased(purchase.PurchasedProduct);
}

void ClaimPanelContainer::NoAdsPurchased(const services::IapProduct& product) {
    const auto iap = Iap();
    if (_buyNoAdsButton && iap && product.id == iap->noAdsProduct.id) {
        _buyNoAdsButton->GetSceneObject()->SetActive(false);
    }
}

void ClaimPanelContainer::PrepareContainer(int levelIndex) {
    // Checked again at each showing, which also covers ownership that became known after
    // `Initialize` without a purchase event.
    HideBuyButtonWhenOwned();
    std::string quote;
    const auto* quotes = _claimPanelQuoteData ? &_claimPanelQuoteData->QuoteDatas : nullptr;
    // Both bounds are tested before the cast to an unsigned index: with 10 quotes, indices 0 to 9
    // pass, while -1 and 10 go to the error.
    if (quotes && levelIndex >= 0 && levelIndex < static_cast<int>(quotes->size())) {
        quote = (*quotes)[static_cast<std::size_t>(levelIndex)];
    } else {
        engine::EngineLog::Error("ClaimPanelContainer: no quote for level index " +
                                 std::to_string(levelIndex));
    }
    if (_hostQuoteText) {
        _hostQuoteText->SetText(quote);
        _hostQuoteText->GetSceneObject()->SetActive(true);
    }
    if (!_hostSkeletonAnimation) return;
    _hostSkeletonAnimation->GetSceneObject()->SetActive(true);
    SkeletonTools::Switch(_hostSkeletonAnimation, kNotepadAnimation, false, true);
    auto self = Self<ClaimPanelContainer>();
    // With entry 4 chosen, the character plays 8, then 4, then 5. Each step is queued only once
    // the previous one completes, and no handler follows the last.
    OnceCompleted([self] {
        if (!self) return;
        self->_selectedAnimationId = GenericTools::RandomElement(self->_entryAnimationIds);
        SkeletonTools::Switch(self->_hostSkeletonAnimation, self->_selectedAnimationId, false,
                              true);
        self->OnceCompleted([self] {
            if (self) {
                SkeletonTools::Switch(self->_hostSkeletonAnimation, self->_selectedAnimationId + 1,
                                      false, true);
            }
        });
    });
}

void ClaimPanelContainer::OnceCompleted(std::function<void()> next) {
    // Dropping the pending handler first means that a new `PrepareContainer` replaces a sequence
    // still under way instead of running beside it.
    DetachCompletion();
    auto self = Self<ClaimPanelContainer>();
    completedToken_ = _hostSkeletonAnimation->Completed().Subscribe(
        [self, next = std::move(next)](engine::TrackEntry&) {
            if (!self) return;
            // Detached before `next` runs, because `next` may call `OnceCompleted` and store a new
            // token, which a later detach would remove.
            self->DetachCompletion();
            next();
        });
}

void ClaimPanelContainer::DetachCompletion() {
    if (completedToken_ && _hostSkeletonAnimation) {
        _hostSkeletonAnimation->Completed().Unsubscribe(completedToken_);
    }
    completedToken_ = 0;
}

void ClaimPanelContainer::ResetContainer() {
    if (_hostSkeletonAnimation) _hostSkeletonAnimation->GetSceneObject()->SetActive(false);
    if (_hostQuoteText) _hostQuoteText->GetSceneObject()->SetActive(false);
}

void ClaimPanelContainer::OnDestroy() {
    // The purchase event is static and outlives this component, so the subscription has to be
    // removed here.
    services::Tradwin::Purchased().Unsubscribe(purchasedToken_);
    purchasedToken_ = 0;
    DetachCompletion();
    _claimPanelQuoteData.reset();
}

} // namespace game
