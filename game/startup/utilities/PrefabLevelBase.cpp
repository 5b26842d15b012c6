/*
 * Instantiates a level template and treats the root behaviour reported through SetBehaviourBase as
 * the sign that the level is loaded, or unloaded when the reference is empty.
 */
#include "game/startup/utilities/PrefabLevelBase.h"

#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "game/startup/utilities/LevelBehaviourBase.h"

namespace game::GameUtilities {

void PrefabLevelBase::Load(Callback onLoaded, const Callback& onLoading) {
    // The base goes first, so a root that reports back during Instantiate finds the base's part
    // already done.
    LevelBase::Load(std::move(onLoaded), onLoading);
    engine::Resources::Instantiate(_levelPrefab);
}

void PrefabLevelBase::Unload(Callback unLoaded, const Callback& unLoading) {
    LevelBase::Unload(std::move(unLoaded), unLoading);
    // UnLoaded is not run here; it runs when SetBehaviourBase receives an empty reference.
    if (_behaviour) engine::Destroy(_behaviour->GetSceneObject());
}

void PrefabLevelBase::SetBehaviourBase(engine::Ref<LevelBehaviourBase> behaviour) {
    _behaviour = std::move(behaviour);
    if (_behaviour) {
        if (Loaded) Loaded();
    } else if (UnLoaded) {
        UnLoaded();
    }
}

} // namespace game::GameUtilities
