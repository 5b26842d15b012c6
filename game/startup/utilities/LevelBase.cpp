/*
 * Keeps the completion callback and runs the starting one; a derived level must itself call Loaded
 * or UnLoaded when finished.
 */
#include "game/startup/utilities/LevelBase.h"

namespace game::GameUtilities {

void LevelBase::Load(Callback onLoaded, const Callback& onLoading) {
    Loaded = std::move(onLoaded);
    if (onLoading) onLoading();
}

void LevelBase::Unload(Callback unLoaded, const Callback& unLoading) {
    UnLoaded = std::move(unLoaded);
    if (unLoading) unLoading();
}

} // namespace game::GameUtilities
