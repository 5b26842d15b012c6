#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/SceneObject.h"
#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"
#include "game/services/offers/OfferIAPRelationData.h"
#include "game/services/offers/ProgressionOfferButton.h"

#include <functional>
#include <vector>

namespace game {

/// The one-time offers' panel: always shown; an offer is one of its six sub-panels made active.
/// A sub-panel opens only while the remote offer switch (or the root's override) allows it and
/// none of the products listed with it in `offerIAPRelationData` is owned. Several may be open
/// at once; the level-complete flow waits while any is.
class ProgressionOfferPanel : public UIPanel {
public:
    using ClosePanelDelegate = ProgressionOfferButton::ClosePanelDelegate;

    /// The panel's own initialisation, then the sub-panel list built and every sub-panel closed.
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    void CloseAllPanels();
    /// Activates `relatedPanelObject` when it is one of the six, the offer switch is on and none
    /// of its related products is owned; otherwise nothing.
    void OpenPanel(const engine::Ref<engine::SceneObject>& relatedPanelObject);
    /// Deactivates one of the six; the no-ads sub-panel raises `OnCloseNoAdsPanel` first.
    void ClosePanel(const engine::Ref<engine::SceneObject>& relatedPanelObject);
    /// One of the six and active.
    bool IsOpen(const engine::Ref<engine::SceneObject>& go) const;
    bool IsAnyOpen() const;
    bool IsAllClosed() const;
    /// Gives each buy button its product, a purchase of that product's id and the close action.
    void InitIAPPrices(const services::IapProduct& hints10Prd,
                       const services::IapProduct& hints20Prd,
                       const services::IapProduct& hints50Prd, const services::IapProduct& noAdsPrd,
                       const services::IapProduct& superNoAdsPrd,
                       const services::IapProduct& ultraPackPrd);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("offerIAPRelationData", &ProgressionOfferPanel::offerIAPRelationData)
            .Add("hint10OfferPanel", &ProgressionOfferPanel::hint10OfferPanel)
            .Add("hint20OfferPanel", &ProgressionOfferPanel::hint20OfferPanel)
            .Add("hint50OfferPanel", &ProgressionOfferPanel::hint50OfferPanel)
            .Add("noAdsOfferPanel", &ProgressionOfferPanel::noAdsOfferPanel)
            .Add("superNoAdsOfferPanel", &ProgressionOfferPanel::superNoAdsOfferPanel)
            .Add("ultraPackOfferPanel", &ProgressionOfferPanel::ultraPackOfferPanel)
            .Add("hint10OfferButton", &ProgressionOfferPanel::hint10OfferButton)
            .Add("hint20OfferButton", &ProgressionOfferPanel::hint20OfferButton)
            .Add("hint50OfferButton", &ProgressionOfferPanel::hint50OfferButton)
            .Add("noAdsOfferButton", &ProgressionOfferPanel::noAdsOfferButton)
            .Add("superNoAdsOfferButton", &ProgressionOfferPanel::superNoAdsOfferButton)
            .Add("ultraPackOfferButton", &ProgressionOfferPanel::ultraPackOfferButton);
    }

    std::vector<OfferIAPRelationData> offerIAPRelationData;
    engine::Ref<engine::SceneObject> hint10OfferPanel;
    engine::Ref<engine::SceneObject> hint20OfferPanel;
    engine::Ref<engine::SceneObject> hint50OfferPanel;
    engine::Ref<engine::SceneObject> noAdsOfferPanel;
    engine::Ref<engine::SceneObject> superNoAdsOfferPanel;
    engine::Ref<engine::SceneObject> ultraPackOfferPanel;
    engine::Ref<ProgressionOfferButton> hint10OfferButton;
    engine::Ref<ProgressionOfferButton> hint20OfferButton;
    engine::Ref<ProgressionOfferButton> hint50OfferButton;
    engine::Ref<ProgressionOfferButton> noAdsOfferButton;
    engine::Ref<ProgressionOfferButton> superNoAdsOfferButton;
    engine::Ref<ProgressionOfferButton> ultraPackOfferButton;
    /// Never set; kept for scene code that may assign one.
    ClosePanelDelegate ClosePanelDel;
    /// Raised when the no-ads sub-panel is about to close.
    engine::Event<> OnCloseNoAdsPanel;

protected:
    void OnDestroy() override;

private:
    /// One of the six sub-panels.
    bool IsOfferPanel(const engine::Ref<engine::SceneObject>& object) const;
    /// Initialises one button with a purchase of `product` and this panel's close action.
    void InitButton(const engine::Ref<ProgressionOfferButton>& button,
                    const services::IapProduct& product,
                    const engine::Ref<engine::SceneObject>& panel);

    std::vector<engine::Ref<engine::SceneObject>> _offerPanels;
};

} // namespace game
