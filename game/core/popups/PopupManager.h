#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"
#include "game/core/popups/PopupType.h"

#include <map>
#include <memory>

namespace engine {
class Canvas;
} // namespace engine

namespace game {

class EventManager;
class PopupBase;
struct PopupConfig;

/// Opens and closes the popups on the hub's `ShowPopup` / `HidePopup`: at most one live popup
/// per type, created from the type's configured template under the popup canvas and forgotten
/// as soon as it starts closing, so the same type may open again while the old card shrinks.
/// Popups of different types may be open together; there is no queue.
///
/// It starts itself with the scene: the canvas is made, seen through the main camera, and the
/// hub subscribed. A type without a template, a template that does not instantiate or that
/// carries no popup is an error line and shows nothing.
class PopupManager : public engine::Component {
public:
    /// The hub's `OnShowPopup` handler: nothing when the type is open already.
    void Show(PopupType popupType);
    /// The hub's `OnHidePopup` handler: nothing when the type is not open.
    void Hide(PopupType popupType);
    /// The live popup of that type, to fill it right after opening it. Asking for a type that
    /// is not open is an error: logged, and the answer is none.
    engine::Ref<PopupBase> Get(PopupType popupType) const;
    /// Whether a popup of the type is open (showing, not yet closing).
    bool IsOpen(PopupType popupType) const { return _currentPopups.count(popupType) != 0; }
    /// The open popups, by type.
    const std::map<PopupType, engine::Ref<PopupBase>>& OpenPopups() const { return _currentPopups; }

    const std::shared_ptr<game::PopupConfig>& PopupConfig() const { return popupConfig; }
    const engine::Ref<engine::Canvas>& PopupCanvas() const { return _popupCanvas; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

    /// The configuration; "Config/PopupConfig" when nothing set it before the scene starts.
    std::shared_ptr<game::PopupConfig> popupConfig;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::map<PopupType, engine::Ref<PopupBase>> _currentPopups;
    engine::Ref<engine::Canvas> _popupCanvas;
    // Declared before the subscriptions, so the hub's events outlive them.
    engine::Ref<game::EventManager> hub_;
    engine::ScopedSubscription showSubscription_;
    engine::ScopedSubscription hideSubscription_;
};

} // namespace game
