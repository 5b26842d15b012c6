#include "framework/core/StaticState.h"
#include "game/core/data/AddressableScriptableObject.h"
#include "game/core/data/ClaimPanelQuoteData.h"
#include "game/core/data/FernvaleConfig.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace game {
namespace {

class StudioSettingsTest : public testing_support::EngineTest {
protected:
    // The loaded assets are shared program-wide; each test reads them afresh.
    StudioSettingsTest() { framework::StaticState::ResetForTests(); }
    ~StudioSettingsTest() override { framework::StaticState::ResetForTests(); }

    /// The remote-bound field of that name.
    static const RemoteSettingList<FernvaleConfig>::Field& Remote(const std::string& name) {
        for (const auto& field : RemoteSettingList<FernvaleConfig>::Of().Fields()) {
            if (field.name == name) return field;
        }
        throw std::out_of_range(name);
    }
};

TEST_F(StudioSettingsTest, ConstructionDefaults) {
    const FernvaleConfig config;
    EXPECT_TRUE(config.NotificationData().empty());
    EXPECT_EQ(config.DesiredHour(), 20);
    EXPECT_FALSE(config.autoNextLevel);
    EXPECT_FLOAT_EQ(config.lorClaimPanelDuration, 2.5f);
    EXPECT_EQ(config.rateUsLevelIndex, 3);
}

TEST_F(StudioSettingsTest, ShippedAssetsLoadAsOneSharedObjectEach) {
    const auto config = FernvaleConfig::Load();
    ASSERT_TRUE(config);
    EXPECT_EQ(FernvaleConfig::Load(), config);
    EXPECT_FALSE(config->NotificationData().empty());
    for (const auto& entry : config->NotificationData()) {
        EXPECT_FALSE(entry.title.empty());
        EXPECT_FALSE(entry.body.empty());
    }
    EXPECT_EQ(config->DesiredHour(), 20);
    EXPECT_EQ(config->rateUsLevelIndex, 3);

    const auto quotes = ClaimPanelQuoteData::Load();
    ASSERT_TRUE(quotes);
    EXPECT_FALSE(quotes->QuoteDatas.empty());
    EXPECT_TRUE(AddressableScriptableObject::Load());
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 0);
}

TEST_F(StudioSettingsTest, ThreeFieldsAreBoundToPlainRemoteKeys) {
    struct Row {
        const char* field;
        const char* key;
        nlohmann::json shipped;
        nlohmann::json remote;
    };
    const Row rows[] = {{"autoNextLevel", "autoNextLevel", false, true},
                        {"lorClaimPanelDuration", "LORClaimPanelDuration", 2.5, 4.0},
                        {"rateUsLevelIndex", "rateUsLevelIndex", 3, 5}};
    ASSERT_EQ(RemoteSettingList<FernvaleConfig>::Of().Fields().size(), 3u);
    FernvaleConfig config;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        const auto& field = Remote(row.field);
        EXPECT_EQ(field.key, row.key);
        EXPECT_EQ(field.parser, RemoteSettingParser::None);
        EXPECT_FALSE(field.useAsDefault);
        EXPECT_EQ(field.extract(config), row.shipped);
        engine::BindContext context("remote", nullptr);
        EXPECT_TRUE(field.assign(config, row.remote, context));
        EXPECT_EQ(field.extract(config), row.remote);
    }
    EXPECT_TRUE(config.autoNextLevel);
    EXPECT_FLOAT_EQ(config.lorClaimPanelDuration, 4.f);
    EXPECT_EQ(config.rateUsLevelIndex, 5);
}

TEST_F(StudioSettingsTest, ARemoteValueOfTheWrongTypeLeavesTheFieldAlone) {
    FernvaleConfig config;
    engine::BindContext context("remote", nullptr);
    EXPECT_FALSE(Remote("rateUsLevelIndex").assign(config, "five", context));
    EXPECT_FALSE(Remote("rateUsLevelIndex").assign(config, 2.5, context));
    EXPECT_EQ(config.rateUsLevelIndex, 3);
    EXPECT_FALSE(context.Errors().empty());
}

} // namespace
} // namespace game
