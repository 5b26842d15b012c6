#include "framework/log/DebugLine.h"

#include "engine/log/EngineLog.h"

namespace framework {

void DebugLine::Write(const std::vector<TextValue>& values) {
    std::string line;
    for (const auto& value : values) line += value.Text() + ", ";
    engine::EngineLog::Log(line);
}

} // namespace framework
