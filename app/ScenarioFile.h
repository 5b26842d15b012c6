#pragma once

#include <optional>
#include <string>

namespace app {

/// Makes the simulated SDKs answer from the shipped default scenario (the resource
/// "scenarios/default") with `file` laid over it (`sdk::Scenario::MergeFile`); an empty `file`
/// keeps the default. On the simulated clock the device's network is the scenario's simulated
/// network too; on the real clock requests go to the real network. Answers the error text when
/// a scenario cannot be read or is not one. Needs a running engine (for the assets).
std::optional<std::string> LoadScenario(const std::string& file);

} // namespace app
