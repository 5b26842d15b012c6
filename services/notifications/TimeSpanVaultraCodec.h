#pragma once

#include "engine/text/TimeSpan.h"
#include "framework/vaultra/InvalidCastError.h"
#include "framework/vaultra/VaultraCodec.h"

#include <string>

namespace framework {

/// Time spans are stored as their constant text form ("1.02:03:04.5000000"), which keeps every
/// tick; text that does not read back as a span fails as a wrong stored type does.
template <> struct VaultraCodec<engine::TimeSpan> {
    static VaultraType Type() { return VaultraType::String(); }
    static VaultraValue ToValue(const engine::TimeSpan& value) {
        return VaultraValue::String(value.ToString());
    }
    static engine::TimeSpan FromValue(const VaultraValue& value) {
        const auto text = VaultraCodec<std::string>::FromValue(value);
        const auto span = engine::TimeSpan::Parse(text);
        if (!span) throw InvalidCastError("'" + text + "' is not a time span");
        return *span;
    }
};

} // namespace framework
