#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/core/CustomBehaviour.h"

#include <functional>

namespace game {

/// Forwards the pointer events that reach its object's graphic to code-set actions. It has no
/// enabled switch: it reacts whenever the engine delivers an event.
class CustomRaycaster : public CustomBehaviour,
                        public engine::PointerClickHandler,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
public:
    /// The matching action when set; the event data is not passed on.
    virtual void OnPointerClick(engine::PointerEventData& eventData) override;
    virtual void OnPointerDown(engine::PointerEventData& eventData) override;
    virtual void OnPointerUp(engine::PointerEventData& eventData) override;

    /// Replace the matching action.
    void SetOnPointerClick(Action action) { _OnPointerClick = std::move(action); }
    void SetOnPointerDown(Action action) { _OnPointerDown = std::move(action); }
    void SetOnPointerUp(Action action) { _OnPointerUp = std::move(action); }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

protected:
    Action _OnPointerClick;
    Action _OnPointerDown;
    Action _OnPointerUp;
};

} // namespace game
