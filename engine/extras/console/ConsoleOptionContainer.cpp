#include "engine/extras/console/ConsoleOptionContainer.h"

#include <algorithm>
#include <cassert>

namespace engine {

void ConsoleOptionContainer::AddOption(std::shared_ptr<ConsoleOption> option) {
    assert(option);
    if (std::find(options_.begin(), options_.end(), option) == options_.end())
        options_.push_back(std::move(option));
}

bool ConsoleOptionContainer::RemoveOption(const std::shared_ptr<ConsoleOption>& option) {
    const auto it = std::find(options_.begin(), options_.end(), option);
    if (it == options_.end()) return false;
    options_.erase(it);
    return true;
}

} // namespace engine
