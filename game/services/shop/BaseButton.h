#pragma once

#include "engine/object/Component.h"
#include "engine/ui/Button.h"
#include "engine/util/Event.h"

namespace game {

/// A scene button of the shop family: `Initialize` once it exists, its click (and whatever
/// events a kind adds) followed while it is enabled.
class BaseButton : public engine::Component {
public:
    virtual void Initialize() {}
    /// Connects or disconnects `Click` on the button's click.
    virtual void ToggleEvents(bool isToggled);
    virtual void Click() {}

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

protected:
    /// The engine button on this object, looked up on first use.
    engine::Ref<engine::Button> Button();

    void OnCreate() override { Initialize(); }
    void OnEnable() override { ToggleEvents(true); }
    void OnDisable() override { ToggleEvents(false); }
    void OnDestroy() override { ToggleEvents(false); }

private:
    engine::Ref<engine::Button> button_;
    engine::SubscriptionToken clickToken_ = 0;
};

} // namespace game
