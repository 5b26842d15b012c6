#pragma once

#include "engine/object/Ref.h"
#include "game/startup/utilities/LevelBase.h"

#include <string>

namespace game::GameUtilities {

class LevelBehaviourBase;

/// A level made from a level template whose root carries a `LevelBehaviourBase`.
class PrefabLevelBase : public LevelBase {
public:
    /// The level template's resource path.
    std::string _levelPrefab;

    /// Also instantiates the template; its root reports back through `SetBehaviourBase`.
    void Load(Callback onLoaded, const Callback& onLoading) override;
    /// Also destroys the root's object.
    void Unload(Callback unLoaded, const Callback& unLoading) override;

    const engine::Ref<LevelBehaviourBase>& BehaviourBase() const { return _behaviour; }
    /// Keeps the root, then runs `Loaded` for a present root and `UnLoaded` for none.
    void SetBehaviourBase(engine::Ref<LevelBehaviourBase> behaviour);

private:
    engine::Ref<LevelBehaviourBase> _behaviour;
};

} // namespace game::GameUtilities
