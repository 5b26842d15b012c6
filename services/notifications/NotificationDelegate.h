#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace services {

/// A notification callback: the notification's id and its extra data.
using NotificationDelegate = std::function<void(std::int32_t id, const std::string& data)>;

} // namespace services
