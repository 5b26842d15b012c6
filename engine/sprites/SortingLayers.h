#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The project's sorting layers, bottom to top: what draws above what, before sorting orders.
/// Only "Default" exists unless configured. One table per engine.
class SortingLayers {
public:
    static constexpr std::string_view kDefault = "Default";

    /// Replaces the table. An empty list, or one that names a layer twice, is refused with an
    /// error line and the table stays.
    static void Configure(std::vector<std::string> bottomToTop);
    static const std::vector<std::string>& Names();
    /// The layer's place from the bottom (0). A name missing from the table sorts as "Default"
    /// (or as the bottom layer when "Default" is not listed), with one warning per name.
    static int IndexOf(std::string_view name);

    /// A key that compares as drawing order: the layer's place first, then the order within it.
    static std::pair<int, int> Key(std::string_view layer, int order) {
        return {IndexOf(layer), order};
    }

    SortingLayers() = default;

private:
    static SortingLayers& Current();

    std::vector<std::string> names_{std::string(kDefault)};
    std::vector<std::string> warned_;
};

} // namespace engine
