#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// Marks a sorting canvas of the UI; its initialisation is the base caching only.
class SortingCanvas : public CustomBehaviour {};

} // namespace game
