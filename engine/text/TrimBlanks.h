#pragma once

#include <string_view>

namespace engine {

/// `text` without the spaces, tabs and line breaks at either end.
std::string_view TrimBlanks(std::string_view text);

} // namespace engine
