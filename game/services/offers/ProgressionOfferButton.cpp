/*
 * Connects one offer's buy button to callbacks supplied by the panel. The click binding lives from
 * OnStart to OnDestroy, independently of Initialize, which may run again to replace the product,
 * the callbacks and the shown price.
 */
#include "game/services/offers/ProgressionOfferButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonClickBinding.h"
#include "engine/ui/Text.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ProgressionOfferButton);

void ProgressionOfferButton::Initialize(const services::IapProduct& iapProduct,
                                        std::function<void()> buttonAction,
                                        ClosePanelDelegate closePanelDel,
                                        const engine::Ref<engine::SceneObject>& closePanel) {
    _iapProduct = iapProduct;
    _buttonAction = std::move(buttonAction);
    _closePanelDel = std::move(closePanelDel);
    _closePanel = closePanel;
    // The price is written once here, so a price that changes later shows only after another
    // Initialize.
    if (_priceText) _priceText->SetText(_iapProduct.Metadata().LocalizedPriceString());
}

void ProgressionOfferButton::OnOfferButtonClicked() {
    // Calling an empty std::function throws, so both callbacks are checked; a click before
    // Initialize does nothing. The close does not wait for the purchase to finish.
    if (_buttonAction) _buttonAction();
    if (_closePanelDel) _closePanelDel(_closePanel);
}

void ProgressionOfferButton::OnStart() {
    engine::BindButtonClick(GetComponent<engine::Button>(), clickToken_, *this,
                            &ProgressionOfferButton::OnOfferButtonClicked, true);
}

void ProgressionOfferButton::OnDestroy() {
    // Releases the click through the token stored in OnStart, before the callbacks it would use
    // are dropped.
    engine::BindButtonClick(GetComponent<engine::Button>(), clickToken_, *this,
                            &ProgressionOfferButton::OnOfferButtonClicked, false);
    _buttonAction = nullptr;
    _closePanelDel = nullptr;
    _closePanel.Reset();
    _priceText.Reset();
}

} // namespace game
