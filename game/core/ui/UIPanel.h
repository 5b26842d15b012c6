#pragma once

#include "engine/assets/OperationList.h"
#include "game/core/CustomBehaviour.h"

namespace game {

/// Base of every screen of the game scene. The panel's own scene object is activated once, by
/// the UI root at initialisation; showing and hiding switch its `SubMain` child, and each show
/// and hide raises the hub's panel-shown or panel-hidden event.
///
/// `InitializePanel` is the panel's own initialisation slot, separate from the component
/// step `CustomBehaviour::Initialize`: the UI root initialises panels through it, and concrete
/// panels override it (calling this version first). The component step is sealed here, so a
/// caller that initialises a panel as a plain `CustomBehaviour` reaches only the base caching.
/// A panel that needs its own show or hide beside these gives them their own names; through a
/// `UIPanel` reference the base operations run.
class UIPanel : public CustomBehaviour {
public:
    /// The base caching only.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) final;

    /// The base caching on the panel itself, then the component initialisation of `SubMain`.
    virtual void InitializePanel(const engine::Ref<game::GameManager>& gameManager);
    /// Switches `SubMain` on, then raises the hub's panel-shown event. Every call raises again.
    virtual void ShowPanel();
    /// Switches `SubMain` off, then raises the hub's panel-hidden event.
    virtual void HidePanel();
    /// Whether the image on `SubMain` catches pointer rays: a blocking panel swallows touches
    /// on its area. Without such an image it logs an error and changes nothing.
    virtual void SetBlocking(bool isBlocking);

    /// Visible: `SubMain` active.
    bool IsShown() const;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("SubMain", &UIPanel::SubMain);
    }
    template <class Owner> static void DescribeOperations(engine::OperationList<Owner>& list) {
        list.Add("ShowPanel", &UIPanel::ShowPanel).Add("HidePanel", &UIPanel::HidePanel);
    }

    /// The child that holds the panel's visible content.
    engine::Ref<CustomBehaviour> SubMain;
};

} // namespace game
