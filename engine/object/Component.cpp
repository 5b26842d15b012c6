#include "engine/object/Component.h"

#include "engine/log/EngineLog.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine {

Component::~Component() = default;

int Component::AssignClassId() const {
    static std::mutex guard;
    static std::unordered_map<std::type_index, int> ids;
    const std::lock_guard lock(guard);
    const auto [entry, added] = ids.try_emplace(typeid(*this), static_cast<int>(ids.size()));
    classId_.store(entry->second, std::memory_order_relaxed);
    return entry->second;
}

Ref<SceneObject> Component::GetSceneObject() const {
    if (!CheckAlive("GetSceneObject")) return {};
    return Ref<SceneObject>(owner_.lock());
}

Ref<Transform> Component::GetTransform() const {
    if (!CheckAlive("GetTransform")) return {};
    auto owner = owner_.lock();
    return owner ? owner->GetTransform() : Ref<Transform>();
}

std::string Component::DisplayName() const {
    auto owner = owner_.lock();
    return owner ? owner->Name() : std::string("(detached)");
}

void Component::SetEnabled(bool enabled) {
    if (!CheckAlive("SetEnabled") || enabled_ == enabled) return;
    enabled_ = enabled;
    ObjectWorld::Current().OnEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!CheckAlive("StartRoutine")) return {};
    auto owner = owner_.lock();
    if (!owner || !owner->ActiveInHierarchy()) {
        EngineLog::Error("Cannot start a routine on '" + DisplayName() +
                         "': its object is inactive.");
        return {};
    }
    return StartOwnedRoutine(routines_, std::move(routine));
}

void Component::StopAllRoutines() {
    StopOwnedRoutines(routines_);
}

} // namespace engine
