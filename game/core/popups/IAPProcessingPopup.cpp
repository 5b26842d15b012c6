#include "game/core/popups/IAPProcessingPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(IAPProcessingPopup);

void IAPProcessingPopup::Initialize() {
    if (!loadingIcon) return;
    engine::Tween::RotateLocal(loadingIcon->GetTransform(), {0.f, 0.f, -20.f}, 0.1f,
                               engine::RotationMode::Full)
        .SetRelative()
        .SetEase(engine::EaseType::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetId(engine::TweenId(this));
}

void IAPProcessingPopup::ClickExit() {
    RaiseHidePopup(PopupType::IAPProcessing);
}

void IAPProcessingPopup::OnDestroy() {
    engine::TweenRunner::Current().KillId(engine::TweenId(this));
    if (loadingIcon) loadingIcon->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
}

} // namespace game
