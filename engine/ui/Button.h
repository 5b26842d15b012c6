#pragma once

#include "engine/assets/PersistentListener.h"
#include "engine/ui/Selectable.h"
#include "engine/util/Event.h"

#include <vector>

namespace engine {

/// A control that raises its click listeners when tapped through the event system while it is
/// interactable: first the calls its asset binds (`onClick`, in list order), then the listeners
/// code subscribed.
class Button : public Selectable, public PointerClickHandler {
public:
    /// The click listeners; subscribing returns the token that removes the listener.
    Event<>& Clicked() { return clicked_; }
    /// The calls the asset binds to the click.
    const std::vector<PersistentListener>& PersistentClickListeners() const { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        Selectable::DescribeFields(fields);
        fields.Add("onClick", &Button::onClick_);
    }

private:
    Event<> clicked_;
    std::vector<PersistentListener> onClick_;
};

} // namespace engine
