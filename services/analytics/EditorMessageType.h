#pragma once

#include <cstdint>

namespace services {

/// The severity of a message the settings editor shows under a field.
enum class EditorMessageType : std::int32_t { None = 0, Info = 1, Warning = 2, Error = 3 };

} // namespace services
