#pragma once

#include "engine/object/Component.h"

namespace game {

/// A UI marker without behaviour of its own.
class RaycastPaddingHelper : public engine::Component {};

} // namespace game
