#include "game/startup/PlayerDataManager.h"

#include "engine/application/Application.h"
#include "engine/storage/StoredPreferences.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/vaultra/VaultraUtils.h"
#include "game/startup/GameConfig.h"
#include "game/startup/utilities/PlayerData.h"
#include "tests/support/ShippedFrameworkFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace game {
namespace {

using framework::InitializationResult;
using GameUtilities::PlayerData;

/// The player-data store on the shipped start-up settings, the running version chosen per test.
class PlayerDataManagerTest : public testing_support::ShippedFrameworkTest {
protected:
    static constexpr const char* kStoreId = "com.fernvale.quimbly_playerData";

    void RunVersion(const std::string& version) {
        engine::ApplicationFacts facts;
        facts.version = version;
        engine::Application::Reset(facts);
    }
    /// What an earlier run left in the store.
    void SeedStore(const std::optional<std::string>& appVersion, std::optional<bool> firstSession) {
        auto store = framework::Vaultra::Preferences(kStoreId, {}, false);
        if (appVersion) store->Set("AppVersion", *appVersion);
        if (firstSession) store->Set("FirstSession", *firstSession);
        store->Save();
    }
    InitializationResult Start() {
        std::optional<InitializationResult> result;
        PlayerDataManager::Instance().Initialize();
        PlayerDataManager::Instance().WhenReady([&](InitializationResult r) { result = r; });
        EXPECT_TRUE(result) << "the store opens synchronously";
        return result.value_or(InitializationResult::NotInitialized);
    }
    /// The store as the next run opens it.
    std::shared_ptr<framework::Vaultra> Reopened() {
        return framework::Vaultra::Preferences(kStoreId, {}, false);
    }
};

struct PlayerDataVersionRow {
    const char* name;
    std::optional<std::string> storedVersion;
    std::optional<bool> storedFirstSession;
    std::string running;
    bool firstSession;
    bool updated;
    std::string previous;
    /// "AppVersion" in the store after the check.
    std::string appVersionAfter;
};

class PlayerDataVersionTest : public PlayerDataManagerTest,
                              public testing::WithParamInterface<PlayerDataVersionRow> {};

TEST_P(PlayerDataVersionTest, DetectsFirstRunsAndUpdates) {
    const auto& row = GetParam();
    RunVersion(row.running);
    SeedStore(row.storedVersion, row.storedFirstSession);
    ASSERT_EQ(Start(), InitializationResult::Initialized);
    EXPECT_EQ(PlayerData::FirstSession(), row.firstSession);
    EXPECT_EQ(PlayerData::IsGameUpdated(), row.updated);
    EXPECT_EQ(PlayerData::PreviousVersion(), row.previous);
    EXPECT_EQ(PlayerDataManager::Get<std::string>("AppVersion", "absent"), row.appVersionAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlayerDataVersionTest,
    testing::Values(
        PlayerDataVersionRow{"FirstRun", std::nullopt, std::nullopt, "1.0.0", true, false, "",
                             "1.0.0"},
        PlayerDataVersionRow{"UpdateComparesNumerically", "1.0.9", false, "1.0.10", false, true,
                             "1.0.9", "1.0.10"},
        PlayerDataVersionRow{"PreviousVersionIsNormalised", "01.2", false, "1.3", false, true,
                             "1.2", "1.3"},
        PlayerDataVersionRow{"PlainRerun", "1.0.0", false, "1.0.0", false, false, "", "1.0.0"},
        PlayerDataVersionRow{"Downgrade", "2.0.0", false, "1.5.0", false, false, "", "1.5.0"},
        PlayerDataVersionRow{"RunningVersionWithALetter", "1.0.0", true, "1.2.3b", false, false, "",
                             "1.0.0"},
        PlayerDataVersionRow{"StoredVersionThatDoesNotParse", "one", true, "1.0.0", false, false,
                             "", "one"}),
    [](const testing::TestParamInfo<PlayerDataVersionRow>& row) {
        return std::string(row.param.name);
    });

TEST_F(PlayerDataManagerTest, TheFirstRunFlagReachesStorageWithTheNextSaveEvent) {
    ASSERT_EQ(Start(), InitializationResult::Initialized);
    ASSERT_TRUE(PlayerData::FirstSession());
    EXPECT_FALSE(Reopened()->Has("FirstSession")) << "nothing is saved by the check itself";
    framework::GlobalEventsManager::Save().Raise();
    EXPECT_FALSE(Reopened()->Get<bool>("FirstSession", true));
    EXPECT_EQ(Reopened()->Get<std::string>("AppVersion", ""), engine::Application::Version());
}

TEST_F(PlayerDataManagerTest, AutoSaveWritesEachValueAtOnce) {
    GameConfig::Load()->AutoSave = true;
    ASSERT_EQ(Start(), InitializationResult::Initialized);
    PlayerData::SetLevel(7);
    EXPECT_EQ(Reopened()->Get<std::uint64_t>("Level", 0), 7u);
}

TEST_F(PlayerDataManagerTest, PersistentDataLivesInThePlayerDataFileWhateverTheIdentifier) {
    GameConfig::Load()->DataType = DataType::PersistentData;
    ASSERT_EQ(Start(), InitializationResult::Initialized);
    PlayerDataManager::Save();
    EXPECT_TRUE(std::filesystem::exists(framework::VaultraUtils::GetPersistentPath("playerData")));
    EXPECT_FALSE(engine::StoredPreferences::HasKey(kStoreId));
}

TEST_F(PlayerDataManagerTest, AnUnreadableStoreFailsKeepsTheEmptyStoreAndSkipsTheCheck) {
    engine::StoredPreferences::SetString(kStoreId, "not a sealed store");
    EXPECT_EQ(Start(), InitializationResult::FailedToInitialize);
    EXPECT_GE(Log().Count(engine::LogSeverity::Error), 1);
    EXPECT_FALSE(PlayerData::FirstSession()) << "no detection on an unreadable store";
    EXPECT_FALSE(PlayerDataManager::Has("AppVersion"));
    EXPECT_EQ(PlayerData::Level(), 1u) << "reads give their defaults";
    PlayerData::SetLevel(3);
    PlayerDataManager::Save();
    EXPECT_EQ(Reopened()->Get<std::uint64_t>("Level", 0), 3u) << "the next save overwrites it";
}

TEST_F(PlayerDataManagerTest, FirstSessionThrowsBeforeTheFirstResult) {
    EXPECT_THROW(PlayerData::FirstSession(), GameUtilities::AccessViolationError);
    bool first = true;
    EXPECT_FALSE(PlayerData::TryGetFirstSession(first));
    EXPECT_FALSE(first);
    Start();
    EXPECT_TRUE(PlayerData::TryGetFirstSession(first));
    EXPECT_TRUE(first);
}

TEST_F(PlayerDataManagerTest, AccessBeforeTheStoreLogsAndAnswersDefaults) {
    EXPECT_EQ(PlayerDataManager::Get<std::uint64_t>("Level", 5), 5u);
    EXPECT_FALSE(PlayerDataManager::Has("Level"));
    PlayerDataManager::Set("Level", std::uint64_t{2});
    PlayerDataManager::Save();
    EXPECT_EQ(Log().Count("Vaultra is null, returning defaultValue for Level"), 1);
    EXPECT_EQ(Log().Count("Vaultra is null, returning false for Level"), 1);
    EXPECT_EQ(Log().Count("Vaultra is null, couldn't save Level"), 1);
    EXPECT_EQ(Log().Count("Vaultra is null, couldn't save vaultra"), 1);
}

TEST_F(PlayerDataManagerTest, ASecondStartReportsAtOnceAndOpensNothing) {
    ASSERT_EQ(Start(), InitializationResult::Initialized);
    PlayerData::SetLevel(9);
    const auto store = PlayerDataManager::Store();
    EXPECT_EQ(Start(), InitializationResult::Initialized);
    EXPECT_EQ(PlayerDataManager::Store(), store);
    EXPECT_EQ(PlayerData::Level(), 9u);
}

} // namespace
} // namespace game
