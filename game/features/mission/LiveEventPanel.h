#pragma once

#include "game/core/ui/UIPanel.h"

namespace game {

/// A panel of the live events, which their managers show and hide as a whole by switching its
/// object on and off. Switching on turns the content on with the object, since the UI root
/// leaves every panel's content hidden after initialising it; switching off turns the content
/// off and leaves the object active, as the UI root keeps every panel's object.
class LiveEventPanel : public UIPanel {
public:
    /// The panel shown or hidden as a whole; raises no panel event.
    void SetObjectActive(bool isActive);
    /// The object and its content are both on.
    bool IsObjectActive() const;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
    }
};

} // namespace game
