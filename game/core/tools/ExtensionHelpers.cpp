#include "game/core/tools/ExtensionHelpers.h"

namespace game {

const std::vector<std::string>& ExtensionHelpers::CURRENCY_ABBREVATIONS() {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> suffixes{"k", "m", "b", "t", "q"};
        for (char first = 'a'; first <= 'z'; ++first) {
            for (char second = 'a'; second <= 'z'; ++second) {
                suffixes.push_back(std::string{first, second});
            }
        }
        return suffixes;
    }();
    return table;
}

} // namespace game
