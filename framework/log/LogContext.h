#pragma once

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace framework {

/// The scene object a log line points at.
using LogContext = engine::Ref<engine::SceneObject>;

} // namespace framework
