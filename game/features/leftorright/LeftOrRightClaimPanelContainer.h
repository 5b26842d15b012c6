// Stands in for the left-or-right claim container with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// The left-or-right claim container of the level-complete panel; no outfit is saved yet, so
/// it never activates.
class LeftOrRightClaimPanelContainer : public CustomBehaviour {
public:
    /// Whether the container can show (an outfit saved and the container enabled); the answer
    /// is kept in `IsUsed`.
    bool CheckCanActivate() {
        IsUsed = false;
        return IsUsed;
    }
    /// Starts the claim presentation and returns at once.
    void Init() {}

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

    /// While set, the level-complete panel leaves hiding itself to the container.
    bool IsUsed = false;
};

} // namespace game
