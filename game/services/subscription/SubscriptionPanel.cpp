/*
 * Drives the paywall from opening to closing. ShowPanel picks a starting page from the stored
 * session state, SpawnPage creates it and subscribes to its trigger, and each trigger destroys the
 * page and either spawns the next or closes the panel. One page and one trigger token are tracked
 * at a time, so a page is unsubscribed before its successor is spawned.
 */
#include "game/services/subscription/SubscriptionPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/ButtonClickBinding.h"
#include "game/core/GameManager.h"
#include "game/services/iap/SubscriptionManager.h"
#include "game/services/subscription/SubscriptionPlayerData.h"
#include "game/services/subscription/SubscriptionPurchasePage.h"
#include "services/ads/BannerAd.h"
#include "services/ads/Kestrow.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SubscriptionPanel);

void SubscriptionPanel::ShowPanel() {
    UIPanel::ShowPanel();
    // With no pages this is -1, which SpawnPage rejects.
    const int lastPage = static_cast<int>(pages.size()) - 1;
    if (directlyOpenLastPage_) {
        SpawnPage(lastPage);
    } else {
        if (SubscriptionPlayerData::IsFirstSession()) {
            SpawnPage(0);
            // Cleared only after the spawn, because the page reads the flag for its session tag
            // while spawning.
            SubscriptionPlayerData::SetIsFirstSession(false);
        } else if (SubscriptionPlayerData::SessionCount() == 1) {
            SpawnPage(lastPage);
        } else {
            HidePanel();
        }
        // From fresh data, the first opening finds count 0 and stores 1, the second finds 1 and
        // shows the last page, and the third finds 2 and hides.
        SubscriptionPlayerData::SetSessionCount(SubscriptionPlayerData::SessionCount() + 1);
    }
    // The request holds for one opening only.
    directlyOpenLastPage_ = false;
}

void SubscriptionPanel::HidePanel() {
    UIPanel::HidePanel();
    SubscriptionPlayerData::SetIsFirstSession(false);
    // The panel's own reference is preferred; the static instance is the fallback.
    const auto& root = GameManager ? GameManager : GameManager::Instance;
    if (root && root->subscriptionManager) root->subscriptionManager->onSubscriptionPanelClosed.Raise();
}

void SubscriptionPanel::SpawnPage(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    currentPageIndex_ = index;
    const auto content = SubMain ? SubMain->GetTransform() : GetTransform();
    auto spawned = Page::Spawn(pages[static_cast<std::size_t>(index)], index, content);
    // Null when spawning failed or the page is of another type; there is then no trigger to
    // follow.
    currentPage_ = spawned.As<SubscriptionPage>();
    if (!currentPage_) return;
    triggerToken_ = currentPage_->OnTrigger.Subscribe(
        [this](const engine::Ref<SubscriptionPage>& page) { OnCurrentPageTriggered(page); });
    if (auto purchase = currentPage_.As<SubscriptionPurchasePage>(); purchase && purchase->CloseButton()) {
        // Removes listeners already on the button, leaving HidePanel as the one bound here.
        purchase->CloseButton()->Clicked().Clear();
        engine::SubscriptionToken closeToken = 0;
        engine::BindButtonClick(purchase->CloseButton(), closeToken, *this,
                                &SubscriptionPanel::HidePanel, true);
    }
}

void SubscriptionPanel::OnCurrentPageTriggered(const engine::Ref<SubscriptionPage>& page) {
    page->OnTrigger.Unsubscribe(triggerToken_);
    triggerToken_ = 0;
    // The type is checked while the page still exists, since it decides the step after
    // destruction.
    const bool wasPurchasePage = static_cast<bool>(page.As<SubscriptionPurchasePage>());
    page->Destroy();
    if (currentPage_.Get() == page.Get()) currentPage_.Reset();
    if (wasPurchasePage) {
        HidePanel();
    } else {
        // After page 0 this asks for page 1; an index past the end is ignored by SpawnPage.
        SpawnPage(currentPageIndex_ + 1);
    }
}

void SubscriptionPanel::OnBannerShow() {
    services::Kestrow::Banner().Hide();
}

void SubscriptionPanel::OnDisable() {
    // Also ends the first session when the panel is disabled without going through HidePanel.
    SubscriptionPlayerData::SetIsFirstSession(false);
}

void SubscriptionPanel::OnDestroy() {
    // The handler captures the panel, so a page that outlives it must not call back.
    if (currentPage_) currentPage_->OnTrigger.Unsubscribe(triggerToken_);
    currentPage_.Reset();
    UIPanel::OnDestroy();
}

} // namespace game
