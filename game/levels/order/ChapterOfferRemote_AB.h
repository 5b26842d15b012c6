#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

/// How the special-chapter offer shows itself.
enum class SpecialRemoteType { None = 0, PopupIntersBlock = 1, Icon = 2, Free = 3 };

/// The switches of the special-chapter offer, read once when it starts; they keep their zero
/// values (and `None`) until then. Survives scene loads.
class SpecialRemote_AB : public MonoSingleton<SpecialRemote_AB> {
public:
    /// Maps a `specialRemoteValue` of 1 to 4 to the type of value − 1; other values change
    /// nothing.
    void SetSpecialRemoteType();

    game::SpecialRemoteType SpecialRemoteType = game::SpecialRemoteType::None;
    int specialRemoteValue = 0;
    /// F: 1-based number of the first offer level (remote "popupPanelFirstShowLevelIndex", 20).
    int popupPanelFirstShowLevelIndex = 0;
    /// k: period of the offer button's mark (remote "notificationImageShowInterval", 5).
    int notificationImageShowInterval = 0;

protected:
    /// Moves its object out of the scene tree to survive scene loads, then reads the two intervals,
    /// then fixes the type to `PopupIntersBlock` (value 2), whatever the remote holds.
    void OnStart() override;
};

} // namespace game
