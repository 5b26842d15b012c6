/*
 * Starts a routine that waits before copying the remote boolean into the public field, which other
 * code polls and so sees as false meanwhile.
 */
#include "game/levels/hints/TutorialControl_AB.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/routine/Waits.h"
#include "sdk/admost/AdmostRemoteConfig.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TutorialControl_AB);

void TutorialControl_AB::OnStart() {
    StartRoutine(ReadSwitch());
}

engine::Routine TutorialControl_AB::ReadSwitch() {
    co_await engine::WaitSeconds(kReadDelaySeconds);
    TutorialPanelEnabled = sdk::AdmostRemoteConfig::GetBool("TutorialPanelEnabled", false);
}

} // namespace game
