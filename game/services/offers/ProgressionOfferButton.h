#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/util/Event.h"
#include "services/purchases/IapProduct.h"

#include <functional>

namespace engine {
class Text;
} // namespace engine

namespace game {

/// The buy button of one offer sub-panel: runs its purchase, then closes its sub-panel at once,
/// whatever the purchase's outcome. Its object's button runs `OnOfferButtonClicked`.
class ProgressionOfferButton : public engine::Component {
public:
    using ClosePanelDelegate = std::function<void(const engine::Ref<engine::SceneObject>&)>;

    /// Keeps the four values and shows the product's localized price as it is now.
    void Initialize(const services::IapProduct& iapProduct, std::function<void()> buttonAction,
                    ClosePanelDelegate closePanelDel,
                    const engine::Ref<engine::SceneObject>& closePanel);
    /// The buy action, when there is one, then the close callback with the sub-panel.
    void OnOfferButtonClicked();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("_priceText", &ProgressionOfferButton::_priceText)
            .Add("_iapProduct", &ProgressionOfferButton::_iapProduct)
            .Add("_closePanel", &ProgressionOfferButton::_closePanel);
    }

    engine::Ref<engine::Text> _priceText;
    services::IapProduct _iapProduct;
    std::function<void()> _buttonAction;
    ClosePanelDelegate _closePanelDel;
    engine::Ref<engine::SceneObject> _closePanel;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::SubscriptionToken clickToken_ = 0;
};

} // namespace game
