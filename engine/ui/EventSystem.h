#pragma once

#include "engine/input/InputSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/util/Event.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class Canvas;

/// Turns the engine's pointer events into handler calls (see PointerHandlers.h). One per
/// engine, created with the first handler or canvas.
///
/// Each event is cast at its screen position: the topmost raycast-target graphic under it wins
/// (canvases by sorting layer, then sorting order, then hierarchy order; graphics within a
/// canvas by hierarchy order, later siblings and children above), skipping disabled canvases and
/// graphics whose canvas groups do not block raycasts. Only when no graphic is hit do the world
/// colliders under the point, seen through the main camera with its event mask, count: the one
/// whose sprite renderer draws topmost, then the nearest. Handlers are looked up on the hit
/// object and up its parents; the first object with a live handler of the kind takes the event
/// and every live handler of that kind on it runs.
///
/// For each finger, in this order:
/// 1. press: pointer down;
/// 2. the first movement at least the drag threshold from the press: begin drag, on the drag
///    object (see PointerEventData::pointerDrag); from then on no click follows, and a press
///    object other than the drag object gets its pointer up at once;
/// 3. each movement while dragging: drag;
/// 4. release: pointer up on the press object; click on it when no drag began and the release is
///    over the same click target; then, when dragging, drop on the object under the release and
///    end drag on the drag object.
/// A wheel movement goes to the first scroll handler up from the hit.
class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 10.f;

    EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Current();

    /// Reference pixels a pressed finger moves before a drag begins; 10 by default.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    /// What a pointer event at the screen position would hit, as described above.
    RaycastResult Raycast(Vector2 screenPosition) const;

    /// The pointer data of a finger that is down, or null.
    const PointerEventData* FindPointer(int fingerId) const;
    /// True while the finger is down over a UI graphic (as of its latest event).
    bool IsPointerOverUi(int fingerId = kPrimaryFinger) const;

    /// A canvas that goes live (`Canvas` reports itself): casts look only at the canvases
    /// reported and not removed, so a pointer event does not search the scenes.
    void AddCanvas(Canvas& canvas);
    /// A canvas that stops being live.
    void RemoveCanvas(const Canvas& canvas);

private:
    /// A finger that is down: the data handlers see, and where the finger really is.
    struct Pointer {
        PointerEventData data;
        Vector2 position;
    };

    void Handle(const PointerEvent& event);
    void Press(const PointerEvent& event);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer);
    void Scroll(const PointerEvent& event);
    /// Records the finger's new position and what lies under it.
    void Track(Pointer& pointer, Vector2 position) const;

    /// The reported canvases in hierarchy order (scenes in load order, then depth first), the
    /// order a search of the scenes finds them in. Sorted again only once the hierarchy order
    /// or the reported set changed, so an entry may have been destroyed since.
    const std::vector<std::weak_ptr<Canvas>>& Canvases() const;

    std::map<int, Pointer> pointers_;
    std::vector<std::weak_ptr<Canvas>> canvases_;
    mutable std::vector<std::weak_ptr<Canvas>> ordered_;
    /// The hierarchy order version `ordered_` was sorted at; 0 once the reported set changed.
    mutable unsigned long long orderedAt_ = 0;
    float dragThreshold_ = kDefaultDragThreshold;
    ScopedSubscription subscription_;
};

} // namespace engine
