#pragma once

#include "engine/ui/Selectable.h"
#include "engine/util/Event.h"

namespace engine {

/// A control that raises its click listeners when tapped through the event system while it is
/// interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    /// The click listeners; subscribing returns the token that removes the listener.
    Event<>& Clicked() { return clicked_; }

    void OnPointerClick(PointerEventData& eventData) override;

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        Selectable::DescribeFields(fields);
    }

private:
    Event<> clicked_;
};

} // namespace engine
