#include "game/services/iap/LoadingIconSpin.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace game {

void LoadingIconSpin::Start(const engine::Ref<engine::Image>& icon, const engine::TweenId& id) {
    if (!icon) return;
    engine::Tween::RotateLocal(icon->GetTransform(), {0.f, 0.f, -20.f}, 0.1f,
                               engine::RotationMode::Full)
        .SetRelative()
        .SetEase(engine::EaseType::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetId(id);
}

void LoadingIconSpin::Stop(const engine::Ref<engine::Image>& icon, const engine::TweenId& id) {
    engine::TweenRunner::Current().KillId(id);
    if (icon) icon->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
}

} // namespace game
