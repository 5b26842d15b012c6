#include "engine/tween/Animator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(Animator);

void Animator::SetTrigger(const std::string& name) {
    auto clip = std::find_if(clips.begin(), clips.end(),
                             [&name](const auto& c) { return c.trigger == name; });
    if (clip == clips.end()) {
        EngineLog::Warning("Animator on " + GetSceneObject()->Name() + " has no clip for '" + name +
                           "'.");
        return;
    }
    const auto transform = GetTransform();
    TweenRunner::Current().KillTarget(transform);
    const std::string endEvent = clip->endEvent;
    auto self = Self<Animator>();
    Tween::Scale(transform, clip->scale, clip->seconds)
        .SetIgnoreTimeScale()
        .OnComplete([self, endEvent] {
            if (self && !endEvent.empty()) self->animationEvent_.Raise(endEvent);
        });
}

} // namespace engine
