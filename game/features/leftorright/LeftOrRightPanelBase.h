#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

class EventManager;

/// The screen layer of a left-or-right level: subscribed and set up while enabled, killed and
/// unsubscribed when disabled or destroyed.
class LeftOrRightPanelBase : public CustomBehaviour {
public:
    virtual void Init() = 0;
    virtual void Kill() = 0;
    virtual void ToggleEvents(bool /*isToggled*/) {}
    /// Switches the panel's object on or off.
    void Activate(bool isActive);

protected:
    /// The root's event hub; null without a root.
    static engine::Ref<game::EventManager> Hub();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
