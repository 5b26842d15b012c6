/*
 * Creates paywall pages from assets and gives them a common life cycle: Spawn sets the index and
 * runs OnSpawn, Destroy runs OnDestroyed before removing the object. A page owns at most one
 * looping heartbeat sequence.
 */
#include "game/services/subscription/Page.h"

#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"

namespace game {

engine::Ref<Page> Page::Spawn(const std::string& path, int index,
                              const engine::Ref<engine::Transform>& parent) {
    auto made = engine::Resources::Instantiate(path, parent);
    auto page = made.root ? made.root->GetComponent<Page>() : engine::Ref<Page>();
    if (!page) {
        engine::EngineLog::Error("Subscription page '" + path + "' could not be spawned");
        // An asset that instantiated without a Page component is removed again, so no stray object
        // stays under the parent.
        if (made.root) engine::Destroy(made.root);
        return {};
    }
    // The index is set before OnSpawn because SubscriptionPage puts it in its show event.
    page->index_ = index;
    page->OnSpawn();
    return page;
}

void Page::Destroy() {
    OnDestroyed();
    engine::Destroy(GetSceneObject());
}

void Page::OnSpawn() {
    // Stored before anything can animate, since Kill writes this value back to the page.
    scale_ = GetTransform()->LocalScale();
    if (!useLocalization) return;
    for (const auto& entry : localizationData) entry.Apply();
}

void Page::OnDestroyed() {
    if (enableBounceEffectOnNextButton) Kill();
}

void Page::PerformHeartBeatEffect(const engine::Ref<engine::Transform>& targetTransform) {
    // Ends any running beat first, so a null target simply stops the animation.
    Kill();
    if (!targetTransform) return;
    constexpr float kBeatSeconds = 0.25f;
    const auto rest = targetTransform->LocalScale();
    const auto beat = rest * 1.15f;
    sequence_ = engine::Sequence::Create();
    sequence_.AppendInterval(1.5f);
    // One loop lasts 2.5 s: 1.5 s of rest, then two beats of 0.25 s up to 1.15 times the scale and
    // 0.25 s back.
    for (int punch = 0; punch < 2; ++punch) {
        sequence_.Append(engine::Tween::Scale(targetTransform, beat, kBeatSeconds));
        sequence_.Append(engine::Tween::Scale(targetTransform, rest, kBeatSeconds));
    }
    sequence_.SetEase(engine::EaseType::OutBack).SetLoops(-1);
}

void Page::Kill() {
    if (sequence_.IsActive()) sequence_.Kill();
    GetTransform()->SetLocalScale(scale_);
}

} // namespace game
