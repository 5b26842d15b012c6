#pragma once

namespace services {

/// Which endpoint the consent module's own region detection asks.
enum class GeoLocationDetectionURL { Google = 0, Engine = 1 };

} // namespace services
