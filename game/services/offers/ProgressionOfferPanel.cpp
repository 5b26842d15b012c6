/*
 * Shows and hides the six offer sub-panels and wires their buy buttons. InitializePanel collects
 * the sub-panels into one list, and opening, closing and the open-state queries all go through
 * that list, so it has to run before they have an effect. A buy click travels from the button to
 * the purchase service and then back to ClosePanel.
 */
#include "game/services/offers/ProgressionOfferPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "services/purchases/Tradwin.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(ProgressionOfferPanel);

void ProgressionOfferPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    // The list holds copies of the references, so a sub-panel field assigned after this point is
    // not picked up.
    _offerPanels = {hint10OfferPanel, hint20OfferPanel,     hint50OfferPanel,
                    noAdsOfferPanel,  superNoAdsOfferPanel, ultraPackOfferPanel};
    CloseAllPanels();
}

void ProgressionOfferPanel::CloseAllPanels() {
    // Deactivates directly, without going through ClosePanel, so OnCloseNoAdsPanel is not raised
    // here.
    for (const auto& panel : _offerPanels) {
        if (panel) panel->SetActive(false);
    }
}

bool ProgressionOfferPanel::IsOfferPanel(const engine::Ref<engine::SceneObject>& object) const {
    // Unset sub-panels leave empty references in the list, so without the null test an empty
    // argument could match one of them and be dereferenced by the callers.
    return object &&
           std::find(_offerPanels.begin(), _offerPanels.end(), object) != _offerPanels.end();
}

void ProgressionOfferPanel::OpenPanel(const engine::Ref<engine::SceneObject>& relatedPanelObject) {
    const bool overridden =
        GameManager::Instance && GameManager::Instance->overrideOfferRemoteCondition;
    if (!RemoteConfigManager::IsOfferConditionsActive() && !overridden) return;
    if (!IsOfferPanel(relatedPanelObject)) return;
    // Holds pointers into offerIAPRelationData, which stays unchanged for the length of this call.
    std::vector<const services::IapProduct*> related;
    for (const auto& relation : offerIAPRelationData) {
        const auto& offers = relation.offersToHandle;
        if (std::find(offers.begin(), offers.end(), relatedPanelObject) == offers.end()) continue;
        // Several relations may name the same product; keeping one entry per id means ownership is
        // asked once per product. Two relations with the same id leave one entry.
        const bool listed = std::any_of(related.begin(), related.end(), [&](const auto* product) {
            return product->Id() == relation.iapProduct.Id();
        });
        if (!listed) related.push_back(&relation.iapProduct);
    }
    // One owned product is enough to keep the offer closed. An offer that no relation lists leaves
    // the list empty, so nothing counts as owned and it opens.
    const bool owned = std::any_of(related.begin(), related.end(), [](const auto* product) {
        return services::Tradwin::IsPurchased(*product);
    });
    if (!owned) relatedPanelObject->SetActive(true);
}

void ProgressionOfferPanel::ClosePanel(const engine::Ref<engine::SceneObject>& relatedPanelObject) {
    if (!IsOfferPanel(relatedPanelObject)) return;
    // Raised before the deactivation, so listeners still find the sub-panel in its previous state.
    // It is raised even if the sub-panel was already inactive.
    if (relatedPanelObject == noAdsOfferPanel) OnCloseNoAdsPanel.Raise();
    relatedPanelObject->SetActive(false);
}

bool ProgressionOfferPanel::IsOpen(const engine::Ref<engine::SceneObject>& go) const {
    return IsOfferPanel(go) && go->ActiveSelf();
}

bool ProgressionOfferPanel::IsAnyOpen() const {
    return std::any_of(_offerPanels.begin(), _offerPanels.end(),
                       [](const auto& panel) { return panel && panel->ActiveSelf(); });
}

// Also true before InitializePanel and after OnDestroy, when the list is empty.
bool ProgressionOfferPanel::IsAllClosed() const {
    return !IsAnyOpen();
}

void ProgressionOfferPanel::InitIAPPrices(const services::IapProduct& hints10Prd,
                                          const services::IapProduct& hints20Prd,
                                          const services::IapProduct& hints50Prd,
                                          const services::IapProduct& noAdsPrd,
                                          const services::IapProduct& superNoAdsPrd,
                                          const services::IapProduct& ultraPackPrd) {
    // The six products share one type, so the compiler cannot catch a swapped argument; product,
    // button and sub-panel must be kept matched by hand.
    InitButton(hint10OfferButton, hints10Prd, hint10OfferPanel);
    InitButton(hint20OfferButton, hints20Prd, hint20OfferPanel);
    InitButton(hint50OfferButton, hints50Prd, hint50OfferPanel);
    InitButton(noAdsOfferButton, noAdsPrd, noAdsOfferPanel);
    InitButton(superNoAdsOfferButton, superNoAdsPrd, superNoAdsOfferPanel);
    InitButton(ultraPackOfferButton, ultraPackPrd, ultraPackOfferPanel);
}

void ProgressionOfferPanel::InitButton(const engine::Ref<ProgressionOfferButton>& button,
                                       const services::IapProduct& product,
                                       const engine::Ref<engine::SceneObject>& panel) {
    if (!button) return;
    // The purchase callback keeps its own copy of the id, because the product reference need not
    // outlive this call. The close callback goes through WeakHandler instead of capturing this
    // panel directly.
    button->Initialize(
        product, [productId = product.Id()] { services::Tradwin::TryPurchase(productId, {}); },
        WeakHandler(*this, [](ProgressionOfferPanel& self,
                              const engine::Ref<engine::SceneObject>& closed) {
            self.ClosePanel(closed);
        }),
        panel);
}

void ProgressionOfferPanel::OnDestroy() {
    _offerPanels.clear();
    ClosePanelDel = nullptr;
    OnCloseNoAdsPanel.Clear();
    UIPanel::OnDestroy();
}

} // namespace game
