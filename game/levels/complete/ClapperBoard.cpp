/*
 * Slides a clapper board between two points with a linear tween, restarting from the top at each
 * `Play`.
 */
#include "game/levels/complete/ClapperBoard.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ClapperBoard);

void ClapperBoard::Play() {
    if (!Sprite || !UpLoc || !DownLoc) {
        engine::EngineLog::Error(DisplayName() +
                                 ": a clapper board needs its sprite and both points");
        return;
    }
    // The old move ends before the board is placed; its jump to the end would otherwise override
    // the start position.
    engine::TweenRunner::Current().KillTarget(Sprite, true);
    Sprite->SetPosition(UpLoc->Position());
    engine::Tween::Move(Sprite, DownLoc->Position(), duration).SetEase(engine::EaseType::Linear);
}

} // namespace game
