#pragma once

namespace engine {

struct PointerEventData;

namespace detail {

/// Makes the current engine's event system exist (see EventSystem).
void EnsureEventSystem();

/// Base of each handler interface: whoever implements a handler gets an event system to call
/// it, since creating a handler creates the engine's event system if it is not there yet.
template <class Interface> class PointerHandlerBase {
public:
    PointerHandlerBase(const PointerHandlerBase&) = delete;
    PointerHandlerBase& operator=(const PointerHandlerBase&) = delete;

protected:
    PointerHandlerBase() { EnsureEventSystem(); }
    virtual ~PointerHandlerBase() = default;
};

} // namespace detail

// Pointer handler interfaces. A component implements the ones it needs beside its component
// base; the event system (see EventSystem for the order) calls them on live components only.

class PointerDownHandler : detail::PointerHandlerBase<PointerDownHandler> {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class PointerUpHandler : detail::PointerHandlerBase<PointerUpHandler> {
public:
    /// Reaches the object that took the press, wherever the finger is released.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class PointerClickHandler : detail::PointerHandlerBase<PointerClickHandler> {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class BeginDragHandler : detail::PointerHandlerBase<BeginDragHandler> {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class DragHandler : detail::PointerHandlerBase<DragHandler> {
public:
    /// Each movement of the finger once the drag began.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class EndDragHandler : detail::PointerHandlerBase<EndDragHandler> {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class DropHandler : detail::PointerHandlerBase<DropHandler> {
public:
    /// A drag ended over this object.
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

class ScrollHandler : detail::PointerHandlerBase<ScrollHandler> {
public:
    /// A wheel movement over this object.
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

} // namespace engine
