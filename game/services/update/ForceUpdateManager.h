#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// Hands the game's remote forced-update switch and minimum version to the forced-update module
/// and starts it.
class ForceUpdateManager : public CustomBehaviour {
public:
    /// The base caching, then `CheckForceUpdate()`.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    /// Copies `IsForceUpdate` and `MinimumForceUpdateVersion` into the module's settings, then
    /// starts the module; a module already started only logs so. Without shipped settings it
    /// warns and starts nothing.
    void CheckForceUpdate();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
