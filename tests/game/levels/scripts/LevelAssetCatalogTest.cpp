// Every level asset the shipped catalog reaches passes the level-asset validator.
#include "game/levels/assets/LevelAssetValidator.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ShippedLevelCatalog : public testing_support::EngineTest {};

TEST_F(ShippedLevelCatalog, EveryLevelAssetPassesTheValidator) {
    const auto reports = game::LevelAssetValidator::ValidateCatalog();
    std::vector<std::string> assets;
    for (const auto& report : reports) {
        assets.push_back(report.asset);
        for (const auto& problem : report.problems) ADD_FAILURE() << problem;
    }
    // The tap and x-ray levels are among them.
    for (const char* key : {"Level_JB_6", "Level_LV_1", "Level_LV_199", "Level_LV_3", "Level_LV_32",
                            "Level_LV_344"}) {
        EXPECT_NE(std::find(assets.begin(), assets.end(), key), assets.end()) << key;
    }
}

} // namespace
