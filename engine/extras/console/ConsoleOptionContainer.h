#pragma once

#include "engine/extras/console/ConsoleOption.h"

#include <memory>
#include <vector>

namespace engine {

/// A group of console rows that is added to and removed from the console as one. Rows added or
/// removed while the group is in the console show at once.
class ConsoleOptionContainer {
public:
    /// A row that is already in the group is not added again.
    void AddOption(std::shared_ptr<ConsoleOption> option);
    /// False when the row is not in the group.
    bool RemoveOption(const std::shared_ptr<ConsoleOption>& option);
    /// The rows in the order they were added.
    const std::vector<std::shared_ptr<ConsoleOption>>& Options() const { return options_; }

private:
    std::vector<std::shared_ptr<ConsoleOption>> options_;
};

} // namespace engine
