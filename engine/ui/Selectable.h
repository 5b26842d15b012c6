#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// Base of the UI controls (buttons, toggles, sliders, input fields): an interactable switch,
/// combined with the canvas groups above, and the pressed state. A control takes the presses on
/// its object, so handlers above it do not see them.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    /// The control's own switch; true by default.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Interactable, live, and let react by every canvas group above.
    bool IsInteractable() const;
    /// From a press on an interactable control to its release.
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        fields.Add("interactable", &Selectable::interactable_);
    }

protected:
    Selectable() = default;
    void OnDisable() override { pressed_ = false; }

    bool interactable_ = true;

private:
    bool pressed_ = false;
};

} // namespace engine
