#pragma once

#include "engine/object/Component.h"

namespace game {

/// A plain component level assets carry; it does nothing.
class LevelUpdater : public engine::Component {};

} // namespace game
