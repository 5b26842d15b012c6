#pragma once

#include "engine/math/Vector2.h"
#include "engine/util/Event.h"

#include <vector>

namespace engine {

/// The finger whose state the single-pointer queries read (the first finger, or the mouse).
inline constexpr int kPrimaryFinger = 0;

enum class PointerEventKind { Down, Move, Up, Scroll };

/// One pointer event as the app, a test or the autoplayer reports it.
struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Down;
    /// Identifies one finger from its press to its release; any id the reporter chooses.
    int fingerId = kPrimaryFinger;
    /// Screen position in reference pixels from the bottom-left corner.
    Vector2 position;
    /// Wheel movement of a Scroll event; positive y scrolls up.
    Vector2 scrollDelta;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger touching the screen in the current frame, or released in it.
struct Touch {
    int fingerId = kPrimaryFinger;
    /// Latest screen position, reference pixels.
    Vector2 position;
    /// Where the finger last went down.
    Vector2 pressPosition;
    /// Movement in the current frame.
    Vector2 delta;
    /// Touching, after the events applied so far.
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;

    /// Ended when released in this frame, Began when pressed in it (and still held), Moved when
    /// it moved in it, else Stationary.
    TouchPhase Phase() const;
};

/// The engine's pointer input: events are queued when injected and applied in order at the
/// Input stage of the next frame, which first forgets the touches released in the previous
/// frame and clears the per-frame flags. Several events of one finger within a frame all
/// count: a press and a release in the same frame leave it pressed and released in that frame.
/// One per engine (see Engine::GetSystem); game code reads it through `Input`.
class InputSystem {
public:
    InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem& Current();

    /// Queues the event for the next Input stage; an event queued during that stage waits for
    /// the following frame.
    void Inject(const PointerEvent& event);

    /// The touches of the current frame in the order they went down, those released in it
    /// included.
    const std::vector<Touch>& Touches() const { return touches_; }
    /// The finger's touch in the current frame, or null.
    const Touch* FindTouch(int fingerId) const;
    /// The primary finger's latest position; kept after its release, (0, 0) before any event.
    Vector2 PrimaryPosition() const { return primaryPosition_; }

    /// Raised for each event as it is applied, in order, during the Input stage. Events that
    /// make no sense for the finger's state (a press of a finger already down, a move or
    /// release of one that is up, a position that is not a number) are logged and dropped
    /// instead.
    Event<const PointerEvent&>& Applied() { return applied_; }

private:
    void RunFrame();
    bool Apply(const PointerEvent& event);
    Touch* Find(int fingerId);

    std::vector<PointerEvent> queue_;
    std::vector<Touch> touches_;
    Vector2 primaryPosition_;
    Event<const PointerEvent&> applied_;
};

} // namespace engine
