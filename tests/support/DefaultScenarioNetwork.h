#pragma once

#include "engine/web/SimulatedNetwork.h"
#include "sdk/NetworkScenario.h"
#include "tests/support/ShippedAssetFiles.h"

#include <gtest/gtest.h>

namespace testing_support {

/// Makes the running engine's network answer as the shipped default scenario says, so a test of
/// the shipped settings sends nothing off the machine.
inline void InstallDefaultScenarioNetwork() {
    engine::SimulatedNetworkDefinition network;
    const auto error = sdk::NetworkScenario::Read(
        ReadShippedJson("scenarios/default.json").value("network", nlohmann::json()), network);
    EXPECT_EQ(error, std::nullopt);
    engine::SimulatedNetwork::Install(std::move(network));
}

} // namespace testing_support
