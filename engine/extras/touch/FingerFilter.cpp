#include "engine/extras/touch/FingerFilter.h"

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/util/Event.h"

#include <map>

namespace engine {

namespace {

/// Remembers, for each finger, whether its latest press was over the UI. It listens to the
/// applied pointer events after the event system (which it makes exist first), so at a press
/// the event system has just cast that press; the answer outlives the release, which a filter
/// still reads in the release frame.
class PressesOverUi {
public:
    PressesOverUi()
        : events_(EventSystem::Current()),
          subscription_(InputSystem::Current().Applied(), [this](const PointerEvent& event) {
              if (event.kind == PointerEventKind::Down)
                  overUi_[event.fingerId] = events_.IsPointerOverUi(event.fingerId);
          }) {}

    bool StartedOverUi(int fingerId) const {
        if (auto it = overUi_.find(fingerId); it != overUi_.end()) return it->second;
        const PointerEventData* pointer = events_.FindPointer(fingerId);
        return pointer && pointer->pressRaycast.isUi;
    }

private:
    EventSystem& events_;
    std::map<int, bool> overUi_;
    ScopedSubscription subscription_;
};

PressesOverUi& Presses() {
    return Engine::Current().GetSystem<PressesOverUi>();
}

} // namespace

FingerFilter::FingerFilter(Definition definition)
    : ignoreStartedOverUi_(definition.ignoreStartedOverUi),
      ignoreReleased_(definition.ignoreReleased) {
    // Listening from construction on lets the filter know the presses made before its first
    // update.
    if (Engine::Exists()) Presses();
}

const std::vector<Touch>& FingerFilter::UpdateFingers() {
    fingers_.clear();
    for (const Touch& touch : InputSystem::Current().Touches()) {
        if (ignoreReleased_ && !touch.held) continue;
        if (ignoreStartedOverUi_ && StartedOverUi(touch.fingerId)) continue;
        fingers_.push_back(touch);
    }
    return fingers_;
}

bool FingerFilter::StartedOverUi(int fingerId) {
    return Presses().StartedOverUi(fingerId);
}

} // namespace engine
