#pragma once

#include "engine/ui/Selectable.h"
#include "engine/util/Event.h"

namespace engine {

/// An on-off control: a tap while interactable flips it.
class Toggle : public Selectable, public PointerClickHandler {
public:
    /// Off by default.
    bool IsOn() const { return isOn_; }
    /// Raises the listeners with the new state when it changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn) { isOn_ = isOn; }
    /// Raised with the new state; subscribing returns the token that removes the listener.
    Event<bool>& ValueChanged() { return valueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        Selectable::DescribeFields(fields);
        fields.Add("isOn", &Toggle::isOn_);
    }

protected:
    bool isOn_ = false;

private:
    Event<bool> valueChanged_;
};

} // namespace engine
