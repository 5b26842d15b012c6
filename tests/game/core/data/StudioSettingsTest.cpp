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
    static const services::RemoteSettingField& Remote(const std::string& name) {
        static const services::RemoteSettingFields<FernvaleConfig> fields = [] {
            services::RemoteSettingFields<FernvaleConfig> described;
            FernvaleConfig::DescribeRemoteSettings(described);
            return described;
        }();
        for (const auto& field : fields.Fields()) {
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
    using services::RemoteValue;
    struct Row {
        const char* field;
        const char* key;
        RemoteValue shipped;
        RemoteValue remote;
    };
    const Row rows[] = {{"autoNextLevel", "autoNextLevel", false, true},
                        {"lorClaimPanelDuration", "LORClaimPanelDuration", 2.5f, 4.f},
                        {"rateUsLevelIndex", "rateUsLevelIndex", 3, 5}};
    services::RemoteSettingFields<FernvaleConfig> fields;
    FernvaleConfig::DescribeRemoteSettings(fields);
    ASSERT_EQ(fields.Fields().size(), 3u);
    FernvaleConfig config;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        const auto& field = Remote(row.field);
        EXPECT_EQ(field.attribute.Name, row.key);
        EXPECT_EQ(field.attribute.ParserType, services::RemoteSettingAttribute::Parser::None);
        EXPECT_FALSE(field.attribute.UseAsDefault);
        const auto none = services::RemoteSettingAttribute::Parser::None;
        EXPECT_EQ(field.extract(&config, none), row.shipped);
        field.store(&config, row.remote);
        EXPECT_EQ(field.extract(&config, none), row.remote);
    }
    EXPECT_TRUE(config.autoNextLevel);
    EXPECT_FLOAT_EQ(config.lorClaimPanelDuration, 4.f);
    EXPECT_EQ(config.rateUsLevelIndex, 5);
}

TEST_F(StudioSettingsTest, ARemoteValueOfTheWrongTypeLeavesTheFieldAlone) {
    FernvaleConfig config;
    EXPECT_THROW(Remote("rateUsLevelIndex").store(&config, "five"), std::invalid_argument);
    EXPECT_THROW(Remote("rateUsLevelIndex").store(&config, 2.5), std::invalid_argument);
    EXPECT_EQ(config.rateUsLevelIndex, 3);
}

} // namespace
} // namespace game
