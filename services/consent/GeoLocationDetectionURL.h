#pragma once

#include <string>

namespace services {

/// Which endpoint the consent module's own region detection asks.
enum class GeoLocationDetectionURL { Google = 0, Engine = 1 };

/// The value's name; the number for any other value.
std::string EnumName(GeoLocationDetectionURL method);

} // namespace services
