#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The remote level order: a JSON object whose string array `NewList` holds level names
/// ("LV_415") in play order.
struct LevelOrderStruct {
    std::vector<std::string> NewList;

    /// Parses a remote value. Anything but a JSON object whose `NewList` is a non-empty array of
    /// strings is refused with the reason in `error`: a list the game could not play from is
    /// never taken.
    static std::optional<LevelOrderStruct> Parse(std::string_view text, std::string* error);
};

} // namespace game
