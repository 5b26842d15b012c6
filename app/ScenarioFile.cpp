/*
 * Sets up the scenario in layers: the shipped default first, then the given file, then the parts
 * of the engine that depend on the result. The random seed and the simulated network are read
 * last, so that the file's values count for them too. An error returns at once and leaves the
 * later steps undone.
 */
#include "app/ScenarioFile.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/web/SimulatedNetwork.h"
#include "sdk/NetworkScenario.h"
#include "sdk/Scenario.h"

#include <cstdint>

namespace app {

std::optional<std::string> LoadScenario(const std::string& file) {
    constexpr const char* kDefault = "scenarios/default";
    const auto defaults = engine::Resources::TryLoad(kDefault);
    if (!defaults) return std::string("the shipped scenario ") + kDefault + " cannot be read";
    if (auto error = sdk::Scenario::Check(*defaults))
        return std::string("the shipped scenario ") + kDefault + ": " + *error;
    sdk::Scenario::Set(*defaults);
    if (!file.empty()) {
        if (auto error = sdk::Scenario::MergeFile(file)) return error;
    }
    // Without a seed in the scenario the random generator is left as it is.
    if (const auto& random = sdk::Scenario::Section("random"); random.contains("seed"))
        engine::Random::Seed(random["seed"].get<std::uint64_t>());
    // The seed above applies on either clock; only the network depends on the simulated one.
    if (engine::Engine::Current().Clock() != engine::ClockMode::Simulated) return std::nullopt;
    engine::SimulatedNetworkDefinition network;
    // Checked when the scenario was read.
    sdk::NetworkScenario::Read(sdk::Scenario::Section("network"), network);
    engine::SimulatedNetwork::Install(std::move(network));
    return std::nullopt;
}

} // namespace app
