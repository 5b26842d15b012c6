/*
 * Keeps idle reactions in a list and lends them out. GetObject takes one, or makes one when none
 * is idle, places it and starts its float; the float's end calls ReturnObject, which hides it and
 * puts it back. The pool thus grows to the largest number shown at once and does not shrink.
 */
#include "game/features/leftorright/SocialPageReactionPool.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/WeakAction.h"
#include "game/core/tools/RandomSource.h"
#include "game/core/tools/TemplateUtilities.h"
#include "game/features/leftorright/SocialPageReaction.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SocialPageReactionPool);

namespace SocialPageReactionPoolDetail {

/// A uniform draw in [from, from + span].
float Uniform(float from, float span) {
    // The bound passed to Range is one past the last step so that the far edge can be drawn: from
    // -200 with span 400, a draw of 7500 gives 100.
    constexpr int kSteps = 10000;
    return from + span * static_cast<float>(RandomSource::Range(0, kSteps + 1)) / kSteps;
}

} // namespace SocialPageReactionPoolDetail

void SocialPageReactionPool::OnStart() {
    _pooledObjects.clear();
    for (int i = 0; i < amountToPool; ++i) {
        const auto copy = MakeCopy();
        // The first failure ends the filling, since the same template would fail again and log an
        // error for each copy.
        if (!copy) return;
        copy->SetActive(false);
        _pooledObjects.push_back(copy);
    }
}

engine::Ref<engine::SceneObject> SocialPageReactionPool::MakeCopy() {
    auto made = engine::Resources::Instantiate(objectToPool, GetTransform());
    if (!made.root) {
        engine::EngineLog::Error("Social page: the reaction template " + objectToPool + " did not instantiate");
        return {};
    }
    SetRandomPosition(made.root->GetTransform());
    return made.root;
}

void SocialPageReactionPool::SetRandomPosition(const engine::Ref<engine::Transform>& reaction) const {
    if (!spawnArea) {
        engine::EngineLog::Error("Spawn area not defined for ObjectPool!");
        return;
    }
    if (!reaction) return;
    // The area's local coordinates are used directly as the reaction's local position, so the
    // spawn area and the reaction's parent need a common origin and scale. The z value is kept.
    const auto area = spawnArea->LocalRect();
    const auto size = area.Size();
    auto at = reaction->LocalPosition();
    at.x = SocialPageReactionPoolDetail::Uniform(area.min.x, size.x);
    at.y = SocialPageReactionPoolDetail::Uniform(area.min.y, size.y);
    reaction->SetLocalPosition(at);
}

void SocialPageReactionPool::Show(const engine::Ref<engine::SceneObject>& reaction) {
    SetRandomPosition(reaction->GetTransform());
    const auto script = reaction->GetComponent<SocialPageReaction>();
    if (!script) return;
    // The float may outlast the pool, so the callback holds the pool through WeakAction.
    script->Init(TemplateUtilities::GetRandom(reactions), WeakAction(*this, [reaction](SocialPageReactionPool& pool) {
                     pool.ReturnObject(reaction);
                 }));
}

engine::Ref<engine::SceneObject> SocialPageReactionPool::GetObject() {
    engine::Ref<engine::SceneObject> reaction;
    if (_pooledObjects.empty()) {
        reaction = MakeCopy();
    } else {
        reaction = _pooledObjects.front();
        // Taken from the front and returned to the back, so the reaction idle longest is used
        // next.
        _pooledObjects.erase(_pooledObjects.begin());
        if (reaction) reaction->SetActive(true);
    }
    if (reaction) Show(reaction);
    return reaction;
}

// Does not look for duplicates: a reaction must come back once per showing, which the end of its
// float already does.
void SocialPageReactionPool::ReturnObject(const engine::Ref<engine::SceneObject>& reaction) {
    if (!reaction) return;
    reaction->SetActive(false);
    _pooledObjects.push_back(reaction);
}

} // namespace game
