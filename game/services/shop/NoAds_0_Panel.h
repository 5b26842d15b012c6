#pragma once

#include "game/core/ui/UIPanel.h"

namespace game {

/// A plain no-ads screen for the scene to place: it initialises, shows and hides as every
/// panel does and adds nothing of its own.
class NoAds_0_Panel : public UIPanel {};

} // namespace game
