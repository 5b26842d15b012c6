#pragma once

#include "framework/text/TextValue.h"

#include <vector>

namespace framework {

/// Plain debug lines of game code: no logger, level or application identifier.
class DebugLine {
public:
    DebugLine() = delete;

    /// One ordinary engine log line: each value's text followed by ", ", the last one included
    /// ("CounterCurrentLevel", 3 → "CounterCurrentLevel, 3, "); an absent value writes empty text.
    template <class... Values> static void Log(const Values&... values) {
        Write({TextValue(values)...});
    }

private:
    static void Write(const std::vector<TextValue>& values);
};

} // namespace framework
