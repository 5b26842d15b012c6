/*
 * Pops the info panel in and out through one PanelPopTweens. PopulateView grows it from the
 * starting point to the ending point; CloseMenu runs back to the starting point and hides the
 * content once the shrink is done.
 */
#include "game/features/mission/PreChristmasInfoPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/WeakAction.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"

#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(PreChristmasInfoPanel);

void PreChristmasInfoPanel::PopulateView() {
    _animationTweens.Open(GetTransform(), _animationStartingPoint, _animationEndingPoint);
    if (_headerText) {
        _headerText->SetText("The 'Quimbly Mission' will start at Level " +
                             std::to_string(RemoteConfigManager::QuimblyMissionStartLevel()));
    }
}

void PreChristmasInfoPanel::CloseMenu() {
    _animationTweens.Close(GetTransform(), _animationStartingPoint,
                           WeakAction(*this, [](PreChristmasInfoPanel& self) {
                               self.SetObjectActive(false);
                           }));
}

void PreChristmasInfoPanel::OnDestroy() {
    // Killed before the base teardown so that no tween keeps driving the transform of a destroyed
    // panel.
    _animationTweens.Clear();
    LiveEventPanel::OnDestroy();
}

} // namespace game
