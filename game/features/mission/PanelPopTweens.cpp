/*
 * Runs a move and a scale tween side by side on one transform and keeps their handles, so that the
 * next Open, Close or Clear can kill them.
 */
#include "game/features/mission/PanelPopTweens.h"

#include "engine/object/Transform.h"

namespace game {

void PanelPopTweens::Open(const engine::Ref<engine::Transform>& transform, engine::Vector3 from,
                          engine::Vector3 to) {
    transform->SetPosition(from);
    transform->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
    Clear();
    TweenTo(transform, to, 1.f);
}

void PanelPopTweens::Close(const engine::Ref<engine::Transform>& transform, engine::Vector3 to,
                           std::function<void()> onClosed) {
    Clear();
    TweenTo(transform, to, kHiddenScale);
    // TweenTo adds the move first and the scale second, so back() is the shrink; keep that order
    // or the callback lands on the move instead.
    tweens_.back().OnComplete(std::move(onClosed));
}

void PanelPopTweens::Clear() {
    for (const auto& tween : tweens_) tween.Kill();
    tweens_.clear();
}

void PanelPopTweens::TweenTo(const engine::Ref<engine::Transform>& transform,
                             engine::Vector3 position, float scale) {
    tweens_.push_back(engine::Tween::Move(transform, position, kSeconds));
    tweens_.push_back(engine::Tween::Scale(transform, scale, kSeconds));
}

} // namespace game
