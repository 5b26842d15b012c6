#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/util/Event.h"

namespace engine {

/// Moves its object with the finger that drags it: a UI element on a canvas, or a world object
/// hit through its collider (see EventSystem). While dragging, the object's world position is
/// the finger's point (through its canvas, else the main camera) plus the offset between the
/// object and the point where the finger went down; its z stays.
///
/// One object at a time is dragged, game-wide: a drag begins only while the engine's can-drag
/// flag is set (it is at start) and clears it; the end of the drag, disabling the component
/// or its object mid-drag, and `SetCanDrag(true)` set it again. A finger whose drag was refused
/// moves nothing until it is lifted and pressed again. The component's enabled flag is its
/// switch: a disabled drag takes no events.
class TouchDrag : public Component,
                  public BeginDragHandler,
                  public DragHandler,
                  public EndDragHandler {
public:
    /// Whether a drag may begin now; true until a drag begins.
    static bool CanDrag();
    /// Game code sets it when a dragged item is released or taken away by other means.
    static void SetCanDrag(bool canDrag);

    /// Between the begin and the end of this object's drag.
    bool IsDragging() const { return dragging_; }
    /// The finger dragging it; meaningful while dragging.
    int DraggingFinger() const { return fingerId_; }

    /// Raised after the drag began and the object moved to the finger.
    Event<const PointerEventData&>& Began() { return began_; }
    /// Raised after each move of the object with the finger.
    Event<const PointerEventData&>& Dragged() { return dragged_; }
    /// Raised when the drag ended, with the flag already set again; a drag ended by disabling
    /// the component passes the data of its last event.
    Event<const PointerEventData&>& Ended() { return ended_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    static void DescribeFields(FieldList<TouchDrag>&) {}

protected:
    void OnDisable() override;

private:
    bool Owns(const PointerEventData& eventData) const;
    /// Puts the object at the finger's point plus the grab offset.
    void Follow(Vector2 screenPosition);
    /// The screen point on the plane the object moves in: its canvas's, else the main
    /// camera's; false, with an error line, when there is neither.
    bool ScreenToWorld(Vector2 screenPosition, Vector2& world) const;
    void End();

    PointerEventData last_;
    Vector2 grabOffset_;
    int fingerId_ = kPrimaryFinger;
    bool dragging_ = false;
    Event<const PointerEventData&> began_;
    Event<const PointerEventData&> dragged_;
    Event<const PointerEventData&> ended_;
};

} // namespace engine
