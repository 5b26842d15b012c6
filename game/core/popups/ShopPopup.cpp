#include "game/core/popups/ShopPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/core/GameManager.h"
#include "game/services/shop/IAPItemController.h"
#include "game/core/tools/GenericTools.h"
#include "game/services/iap/SubscriptionManager.h"
#include "services/purchases/Tradwin.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ShopPopup);

void ShopPopup::OnCreate() {
    CheckSubscriptionActivation();
}

void ShopPopup::CheckSubscriptionActivation() {
    GenericTools::SetActive(subsItem, false);
    auto root = Root();
    if (!subsItem || !root || !root->subscriptionManager) return;
    if (root->subscriptionManager->IsSubscriptionEnabled()) {
        GenericTools::SetActive(subsItem,
                                !services::Tradwin::IsPurchased(subsItem->productToPurchase));
    }
}

void ShopPopup::Initialize() {
    _layoutRoutine = StartRoutine(LayoutRoutine());
    UpdateLanguage();
}

void ShopPopup::ToggleEvents(bool isToggled) {
    PopupBase::ToggleEvents(isToggled);
    if (isToggled) {
        restoreClick_.Subscribe(restoreButton, Bound(&ShopPopup::Restore));
        ownLanguageChange_.Subscribe(Bound(&ShopPopup::UpdateLanguage));
    } else {
        restoreClick_.Unsubscribe();
        ownLanguageChange_.Unsubscribe();
    }
}

void ShopPopup::UpdateLanguage() {
    TranslateUnlessEmpty(restoreText, restoreKey);
    TranslateUnlessEmpty(shopText, shopKey);
    TranslateUnlessEmpty(specialLevelText, specialLevelKey);
}

void ShopPopup::ClickExit() {
    RaiseHidePopup(PopupType::Shop);
}

void ShopPopup::Restore() {
    services::Tradwin::TryRestore();
}

engine::Routine ShopPopup::LayoutRoutine() {
    co_await engine::EndOfFrame();
    engine::LayoutRebuilder::MarkLayoutForRebuild(areaTransform);
    engine::Canvas::ForceUpdateCanvases();
    co_await engine::NextFrame();
    if (scrollRect) scrollRect->SetEnabled(true);
}

} // namespace game
