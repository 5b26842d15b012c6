// Stands in for the offer panel with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/SceneObject.h"
#include "game/core/ui/UIPanel.h"

namespace game {

/// The offer panel; no offer sub-panel opens yet.
class ProgressionOfferPanel : public UIPanel {
public:
    void OpenPanel(const engine::Ref<engine::SceneObject>&) {}
    bool IsAnyOpen() const { return false; }
    bool IsAllClosed() const { return true; }

    engine::Ref<engine::SceneObject> noAdsOfferPanel;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("noAdsOfferPanel", &ProgressionOfferPanel::noAdsOfferPanel);
    }
};

} // namespace game
