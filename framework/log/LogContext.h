#pragma once

#include "engine/log/EngineLog.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

#include <optional>

namespace framework {

/// The scene object a log line points at.
using LogContext = engine::Ref<engine::SceneObject>;

/// What an engine log entry records of `context`: its name and its path in its scene; none for
/// an empty or destroyed reference.
inline std::optional<engine::LogEntryContext> DescribeLogContext(const LogContext& context) {
    if (!context) return std::nullopt;
    return engine::LogEntryContext{context->Name(), context->HierarchyPath()};
}

} // namespace framework
