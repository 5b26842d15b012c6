/*
 * Keeps one buy button in step with what the player owns. Purchases and restores lead to
 * `ApplyOwnership`, which picks the offered or the owned look and lets `MarkAsPurchased` draw it;
 * an expiry of its own product brings the offered look back directly. The language subscription
 * lives only while the button is enabled.
 */
#include "game/services/shop/IAPItemController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "services/purchases/Tradwin.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(IAPItemController);

void IAPItemController::Initialize() {
    FollowPurchases([this](const services::PurchaseInfo&) { ApplyOwnership(); },
                    [this] { ApplyOwnership(); },
                    [this](const services::IapProduct& product) { Expire(product); });
    if (priceText) priceText->SetText(productToPurchase.Metadata().LocalizedPriceString());
    ApplyOwnership();
    UpdateLanguage();
}

void IAPItemController::ToggleEvents(bool isToggled) {
    BaseButton::ToggleEvents(isToggled);
    // Disconnecting before the reference is dropped keeps the event alive for as long as the
    // subscription refers to it.
    languageChanged_.Disconnect();
    root_.Reset();
    if (!isToggled) return;
    root_ = GameManager::Instance;
    if (root_)
        languageChanged_ =
            engine::ScopedSubscription(root_->OnLanguageChanged, [this] { UpdateLanguage(); });
}

void IAPItemController::Click() {
    using services::Tradwin;
    // A visible tick blocks buying as well, because a linked button or a dependent product can
    // mark this item while its own product is not owned.
    const bool tickShown = tickIcon && tickIcon->GetSceneObject()->ActiveSelf();
    if (productToPurchase.Type() != services::ProductType::Consumable &&
        (tickShown || Tradwin::IsPurchased(productToPurchase))) {
        return;
    }
    Tradwin::TryPurchase(productToPurchase.id, {});
}

void IAPItemController::ApplyOwnership() {
    using services::Tradwin;
    if (Tradwin::IsPurchased(productToPurchase)) {
        engine::EngineLog::Log("IAPItemController : id : " + productToPurchase.id + " in holdra");
        MarkAsPurchased(false);
        // Linked buttons are marked directly and their own links are not followed, so two buttons
        // that link to each other cause no endless loop.
        for (const auto& linked : linkedProducts) {
            if (!linked) continue;
            engine::EngineLog::Log("IAPItemController : linked products : " +
                                   linked->productToPurchase.id + " is now marked as purchased");
            linked->MarkAsPurchased(false);
        }
        return;
    }
    // Reached only when the button's own product is not owned: one owned dependent product gives
    // `MarkAsPurchased(false)`, none gives `MarkAsPurchased(true)`.
    const bool dependentOwned =
        std::any_of(dependentProducts.begin(), dependentProducts.end(),
                    [](const services::IapProduct& product) { return Tradwin::IsPurchased(product); });
    MarkAsPurchased(!dependentOwned);
}

void IAPItemController::MarkAsPurchased(bool canAppear) {
    if (willDisappear) {
        GetSceneObject()->SetActive(canAppear);
        return;
    }
    // A consumable can be bought again, so it gets no tick and its price is left as it is.
    if (productToPurchase.Type() == services::ProductType::Consumable) {
        if (tickIcon) tickIcon->GetSceneObject()->SetActive(false);
        return;
    }
    if (priceText) priceText->GetSceneObject()->SetActive(canAppear);
    if (tickIcon) tickIcon->GetSceneObject()->SetActive(!canAppear);
}

void IAPItemController::Expire(const services::IapProduct& product) {
    if (product.id == productToPurchase.id) MarkAsPurchased(true);
}

void IAPItemController::UpdateLanguage() {
    if (headerKey.empty() || !headerText) return;
    headerText->SetText(LocalizationManagerFV::GetTranslationByKey(headerKey));
}

} // namespace game
