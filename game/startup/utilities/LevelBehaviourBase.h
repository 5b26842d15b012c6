#pragma once

#include "engine/object/Component.h"

namespace game::GameUtilities {

/// The root component of a level made from a template: it tells the current prefab level that
/// its root exists (or is gone) and runs the derived level's own set-up and tear-down.
class LevelBehaviourBase : public engine::Component {
public:
    /// Run once the root exists; empty here.
    virtual void Initialize() {}
    /// Run when the root is destroyed; empty here.
    virtual void Dispose() {}

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game::GameUtilities
