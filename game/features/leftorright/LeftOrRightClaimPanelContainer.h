#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// The left-or-right claim container of the level-complete panel: the player's last saved
/// outfit on a character. Its presentation is not built yet, so the shipped container keeps
/// `enable` off.
class LeftOrRightClaimPanelContainer : public CustomBehaviour {
public:
    /// True when at least one outfit is saved and `enable` is set; the answer is kept in
    /// `IsUsed`.
    bool CheckCanActivate();
    /// Starts the claim presentation and returns at once.
    void Init() {}

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("enable", &LeftOrRightClaimPanelContainer::enable);
    }

    /// The container may be used.
    bool enable = false;
    /// While set, the level-complete panel leaves hiding itself to the container.
    bool IsUsed = false;
};

} // namespace game
