#include "engine/sprites/SortingLayers.h"

#include "engine/Engine.h"
#include "engine/log/EngineLog.h"

#include <algorithm>
#include <set>

namespace engine {

SortingLayers& SortingLayers::Current() {
    return Engine::Current().GetSystem<SortingLayers>();
}

void SortingLayers::Configure(std::vector<std::string> bottomToTop) {
    std::set<std::string_view> distinct(bottomToTop.begin(), bottomToTop.end());
    if (bottomToTop.empty() || distinct.size() != bottomToTop.size()) {
        EngineLog::Error("Sorting layers need at least one layer and distinct names; the table "
                         "is unchanged.");
        return;
    }
    auto& table = Current();
    table.names_ = std::move(bottomToTop);
    table.warned_.clear();
}

const std::vector<std::string>& SortingLayers::Names() {
    return Current().names_;
}

int SortingLayers::IndexOf(std::string_view name) {
    auto& table = Current();
    const auto& names = table.names_;
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    if (std::find(table.warned_.begin(), table.warned_.end(), name) == table.warned_.end()) {
        table.warned_.emplace_back(name);
        EngineLog::Warning("Sorting layer '" + std::string(name) +
                           "' is not configured; it sorts as \"Default\".");
    }
    auto fallback = std::find(names.begin(), names.end(), kDefault);
    return fallback == names.end() ? 0 : static_cast<int>(fallback - names.begin());
}

} // namespace engine
