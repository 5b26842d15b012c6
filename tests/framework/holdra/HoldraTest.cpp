/*
 * Checks an inventory of item counts that is filled from a store and from an initial list in the
 * config, changed in memory and written back by saves. A test writes its resources, calls Start
 * and, once remote configuration has answered, compares live counts, raised events and the stored
 * payload. The payload carries a flag saying that the initial list was already given, which keeps
 * later starts from merging it again. Stored preferences survive a framework reset, so tests that
 * loop over cases call StartOver first and write the case's config after it.
 */
#include "framework/holdra/Holdra.h"

#include "engine/extras/console/DebugConsole.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredPreferences.h"
#include "framework/core/TWUtility.h"
#include "framework/holdra/ItemDatabase.h"
#include "framework/module/RemoteConfigurationGate.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace framework_testing {
namespace {

using engine::StoredPreferences;
using framework::Holdra;
using framework::InitializationResult;
using framework::InventoryEntry;
using framework::InventoryPayload;
using framework::ItemDatabase;
using framework::RemoteConfigurationGate;
using framework::Vaultra;
using testing::ElementsAre;
using testing::IsEmpty;
using Counts = std::map<std::string, std::int32_t>;
using Given = std::vector<InventoryEntry>;

// Starting from an explicit array makes an empty list come out as [] and not as null, which a
// default json value would be.
nlohmann::json Json(const Given& entries) {
    auto json = nlohmann::json::array();
    for (const auto& entry : entries)
        json.push_back({{"itemId", entry.itemId}, {"quantity", entry.quantity}});
    return json;
}

/// Test items: "hint" unlimited, "noads" at most 1, "gem" at most 3.
class HoldraTest : public FrameworkTest {
protected:
    // A maxQuantity of 0 stands for no limit. The config written here has an empty initial
    // inventory, so tests that write none of their own can still start.
    HoldraTest() {
        WriteResource("Items/Hint", {{"id", "hint"}, {"title", "Hint"}, {"maxQuantity", 0}});
        WriteResource("Items/NoAds", {{"id", "noads"}, {"title", "No Ads"}, {"maxQuantity", 1}});
        WriteResource("Items/Gem", {{"id", "gem"}, {"title", "Gem"}, {"maxQuantity", 3}});
        WriteConfig({});
    }

    // Replaces the whole config resource, so options a test does not pass return to these
    // defaults. With autoInitialize off, the startup hook does not start the module and the test
    // picks the moment.
    void WriteConfig(const Given& initialInventory, bool autoSave = true,
                     bool autoInitialize = false) {
        WriteResource("Config/HoldraConfig",
                      {{"Enabled", true},
                       {"AutoSave", autoSave},
                       {"AutoInitialize", autoInitialize},
                       {"itemDatabase",
                        {{"hint", "Items/Hint"}, {"noads", "Items/NoAds"}, {"gem", "Items/Gem"}}},
                       {"initialInventory", Json(initialInventory)}});
    }

    static void Start() { Holdra::Instance().Initialize(); }
    /// Another process over the same stored preferences.
    void Restart() {
        // Only what was saved comes back after this; counts that lived in memory are gone, while
        // the written config still applies.
        ResetFramework();
        Start();
    }
    /// A fresh process with nothing stored.
    void StartOver() {
        // The config resource is left as it was, so a caller writes the next one before Start.
        ResetFramework();
        StoredPreferences::DeleteAll();
        Log().Clear();
    }

    // Reads the store directly and not the live counts. Asking for an optional makes a missing
    // payload come back as nullopt, which tells "never saved" apart from "saved empty".
    static std::optional<InventoryPayload> StoredPayload() {
        return Vaultra::Preferences(Holdra::DefaultVaultraID)
            ->Get<std::optional<InventoryPayload>>(Holdra::InventoryKey);
    }
    static void StorePayload(const InventoryPayload& payload) {
        Vaultra::Preferences(Holdra::DefaultVaultraID)->Set(Holdra::InventoryKey, payload);
    }
    // The map orders by id, so the order of the entries does not matter to a comparison. Entries
    // at 0 are kept: a map with gem at 0 differs from an empty one.
    static Counts Live() {
        Counts counts;
        for (const auto& entry : Holdra::GetEntries()) counts[entry.item->Id()] = entry.quantity;
        return counts;
    }

    /// Makes remote configuration answer only when the test says so.
    RemoteConfigurationGate::ReadyCallback remoteAnswer;
    // Call it before the module starts, as the start is what hands over the callback. Until then
    // remoteAnswer is empty, and tests assert that it is set before calling it where that matters.
    void HoldRemoteConfiguration() {
        RemoteConfigurationGate::SetWhenReady(
            [this](RemoteConfigurationGate::ReadyCallback callback) {
                remoteAnswer = std::move(callback);
            });
    }

    /// "+id q" and "-id q" for each raised event.
    std::vector<std::string> events;
    // The leading sign names the event and the quantity keeps its own sign, so "+gem -5" is an
    // added event carrying -5. Each call subscribes once more; a loop over cases needs the reset
    // in between, or an event would be listed twice.
    void RecordEvents() {
        Holdra::ItemAdded().Subscribe([this](const std::string& id, std::int32_t quantity) {
            events.push_back("+" + id + " " + std::to_string(quantity));
        });
        Holdra::ItemRemoved().Subscribe([this](const std::string& id, std::int32_t quantity) {
            events.push_back("-" + id + " " + std::to_string(quantity));
        });
    }

    // Compares whole journal lines, severity mark included, and adds 1 for each match.
    int ErrorLines() {
        int count = 0;
        for (const auto& line : Journal(Holdra::kLoggerName))
            count += line == "E|" + Plain("Error loading holdra vaultra: CorruptedFile");
        return count;
    }
};

TEST_F(HoldraTest, FirstStartWaitsForRemoteConfigurationThenMergesInMemory) {
    WriteConfig({{"hint", 3}, {"noads", 5}});
    HoldRemoteConfiguration();
    Start();
    EXPECT_EQ(Holdra::Instance().State().Value(), InitializationResult::Initializing);
    EXPECT_EQ(Holdra::GetOwnedQuantity("hint"), 0);
    ASSERT_TRUE(remoteAnswer);
    // The start goes on even with this result, so the inventory does not depend on remote
    // configuration succeeding.
    remoteAnswer(InitializationResult::FailedToInitialize);
    EXPECT_TRUE(Holdra::Instance().Ready()) << "a failed remote configuration answers too";
    EXPECT_EQ(Live(), (Counts{{"hint", 3}, {"noads", 1}}));
    // AutoSave is on here, yet the merge alone does not trigger a save.
    EXPECT_EQ(StoredPayload(), std::nullopt) << "the merge reaches storage with the next save";
    Holdra::Save();
    EXPECT_EQ(StoredPayload(), (InventoryPayload{true, {{"hint", 3}, {"noads", 1}}}));
    // The logged quantity is the one after the merge: noads was configured with 5 and is logged
    // with 1. Other journal lines are allowed.
    EXPECT_THAT(Journal(Holdra::kLoggerName),
                testing::IsSupersetOf({"O|" + Formatted("Load inventory entry: hint - 3"),
                                       "O|" + Formatted("Load inventory entry: noads - 1")}));
}

TEST_F(HoldraTest, InitialInventoryIsGivenOncePerStoredInventory) {
    WriteConfig({{"gem", 1}});
    Start();
    EXPECT_EQ(Live(), (Counts{{"gem", 1}}));
    // The mark is part of the stored payload, so a start that was never saved leaves no trace of
    // having merged.
    Restart();
    EXPECT_EQ(Live(), (Counts{{"gem", 1}})) << "nothing saved yet: merged again into nothing";
    Holdra::Save();
    // The maximum of gem is 3, so a second merge on top of the saved count would show as 2.
    Restart();
    EXPECT_EQ(Live(), (Counts{{"gem", 1}})) << "saved with the mark: not merged again";
}

// Limited items add up and are cut to the range from 0 to their maximum: gem 2 plus 2 gives 4, cut
// to 3, and 0 plus -2 gives 0. Unlimited items keep the count they already have, so hint listed
// with 2 and then 5 stays at 2. A stored payload with the flag false still takes part in the
// merge; one with true does not.
TEST_F(HoldraTest, MergeOfTheInitialInventory) {
    struct Row {
        const char* name;
        std::optional<InventoryPayload> stored;
        Given initial;
        Counts live;
    };
    const std::vector<Row> rows{
        {"new items: limited cut to max, unlimited as given",
         std::nullopt,
         {{"hint", 3}, {"noads", 5}},
         {{"hint", 3}, {"noads", 1}}},
        {"a limited item listed twice adds up to max",
         std::nullopt,
         {{"gem", 2}, {"gem", 2}},
         {{"gem", 3}}},
        {"an unlimited item listed twice keeps the first",
         std::nullopt,
         {{"hint", 2}, {"hint", 5}},
         {{"hint", 2}}},
        {"negative quantities: limited from 0, unlimited as given",
         std::nullopt,
         {{"gem", -2}, {"hint", -2}},
         {{"gem", 0}, {"hint", -2}}},
        {"ids outside the database are skipped", std::nullopt, {{"ghost", 5}}, {}},
        {"a stored limited count adds up to max",
         InventoryPayload{false, {{"gem", 2}}},
         {{"gem", 2}},
         {{"gem", 3}}},
        {"a stored unlimited count stays",
         InventoryPayload{false, {{"hint", 4}}},
         {{"hint", 3}, {"gem", 1}},
         {{"gem", 1}, {"hint", 4}}},
        {"a given inventory merges nothing",
         InventoryPayload{true, {{"hint", 1}}},
         {{"hint", 3}, {"gem", 1}},
         {{"hint", 1}}},
        {"stored ids no longer in the database are dropped",
         InventoryPayload{true, {{"retired", 2}, {"gem", 1}}},
         {},
         {{"gem", 1}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StartOver();
        // The payload has to go in after StartOver, which deletes the preferences, and before
        // Start, which reads them.
        if (row.stored) StorePayload(*row.stored);
        WriteConfig(row.initial);
        Start();
        ASSERT_TRUE(Holdra::Instance().Ready());
        EXPECT_EQ(Live(), row.live);
        Holdra::Save();
        // The flag is expected to be true after each case, whether or not anything was stored
        // before. The items come from the live map, so they are in id order and a dropped id is
        // gone from storage as well.
        InventoryPayload saved{true, {}};
        for (const auto& [id, quantity] : row.live) saved.items.push_back({id, quantity});
        EXPECT_EQ(StoredPayload(), saved);
    }
}

// A new entry reports the count it received, so gem 5 is cut and reported as 3, while an existing
// entry reports the request even if less fitted. Removal takes the smaller of the owned count and
// the magnitude asked for: 2 owned and 5 asked removes 2, and -2 owned and 1 asked removes -2,
// which ends at 0. Setting a quantity adds or removes the difference, so 6 set to 4 removes 2. For
// the saturating sum, 2147483000 plus 1000 would be 2147484000, above the 32-bit maximum.
TEST_F(HoldraTest, AddAndRemove) {
    struct Row {
        const char* name;
        // Given as the initial inventory, so these counts pass through the merge and its limits
        // before the change runs.
        Given start;
        std::function<void()> change;
        Counts live;
        std::vector<std::string> events;
    };
    const std::vector<Row> rows{
        {"a new limited entry is cut to max",
         {},
         [] { Holdra::AddItem("gem", 5); },
         {{"gem", 3}},
         {"+gem 3"}},
        {"a limited entry is clamped, the event has the request",
         {{"gem", 2}},
         [] { Holdra::AddItem("gem", 5); },
         {{"gem", 3}},
         {"+gem 5"}},
        {"a limited entry stops at 0",
         {{"gem", 2}},
         [] { Holdra::AddItem("gem", -5); },
         {{"gem", 0}},
         {"+gem -5"}},
        {"an unlimited entry takes the sum",
         {{"hint", 1}},
         [] { Holdra::AddItem("hint", -2); },
         {{"hint", -1}},
         {"+hint -2"}},
        {"the default quantity is 1",
         {},
         [] {
             // The add creates the entry and the removal leaves it in place at 0, which is why
             // hint still appears in the live counts.
             Holdra::AddItem("hint");
             Holdra::RemoveItem("hint");
         },
         {{"hint", 0}},
         {"+hint 1", "-hint 1"}},
        {"an id outside the database is ignored", {}, [] { Holdra::AddItem("ghost", 2); }, {}, {}},
        {"removal stops at 0 and reports what went",
         {{"gem", 2}},
         [] { Holdra::RemoveItem("gem", 5); },
         {{"gem", 0}},
         {"-gem 2"}},
        {"removal takes the magnitude",
         {{"hint", 5}},
         [] { Holdra::RemoveItem("hint", -3); },
         {{"hint", 2}},
         {"-hint 3"}},
        {"removal from an empty entry reports 0",
         {{"gem", 0}},
         [] { Holdra::RemoveItem("gem", 1); },
         {{"gem", 0}},
         {"-gem 0"}},
        {"removal brings a negative count back to 0",
         {{"hint", -2}},
         [] { Holdra::RemoveItem("hint", 1); },
         {{"hint", 0}},
         {"-hint -2"}},
        {"removal of an item never added raises nothing",
         {},
         [] { Holdra::RemoveItem("hint", 1); },
         {},
         {}},
        {"setting below the owned quantity removes",
         {{"hint", 6}},
         [] { Holdra::SetOwnedQuantity("hint", 4); },
         {{"hint", 4}},
         {"-hint 2"}},
        {"setting the owned quantity does nothing",
         {{"hint", 4}},
         [] { Holdra::SetOwnedQuantity("hint", 4); },
         {{"hint", 4}},
         {}},
        {"setting a new item adds",
         {},
         [] { Holdra::SetOwnedQuantity("gem", 2); },
         {{"gem", 2}},
         {"+gem 2"}},
        {"sums saturate at the 32-bit range",
         {{"hint", 2147483000}},
         [] { Holdra::AddItem("hint", 1000); },
         {{"hint", 2147483647}},
         {"+hint 1000"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StartOver();
        WriteConfig(row.start);
        Start();
        // The list belongs to the fixture and outlives a case, so it is emptied before the new
        // subscriptions fill it.
        events.clear();
        RecordEvents();
        row.change();
        EXPECT_EQ(Live(), row.live);
        EXPECT_EQ(events, row.events);
    }
}

TEST_F(HoldraTest, HasItemAndMaxCapacityFollowTheLiveCounts) {
    // noads gets an entry with 0, which lets the checks below tell an entry that exists from an
    // item that is owned.
    WriteConfig({{"gem", 3}, {"hint", 100}, {"noads", 0}});
    Start();
    EXPECT_TRUE(Holdra::IsMaxCapacity("gem"));
    EXPECT_FALSE(Holdra::IsMaxCapacity("hint")) << "unlimited";
    EXPECT_FALSE(Holdra::HasItem("noads"));
    EXPECT_FALSE(Holdra::IsMaxCapacity("noads"));
    // Takes gem from 3 of 3 to 2 of 3, which is no longer full capacity.
    Holdra::RemoveItem("gem", 1);
    EXPECT_FALSE(Holdra::IsMaxCapacity("gem"));
    // Asks for more than the 2 left; the count stops at 0 and the entry remains.
    Holdra::RemoveItem("gem", 5);
    EXPECT_FALSE(Holdra::HasItem("gem"));
    EXPECT_EQ(Live(), (Counts{{"gem", 0}, {"hint", 100}, {"noads", 0}})) << "entries stay at 0";
    EXPECT_FALSE(Holdra::HasItem("ghost"));
}

TEST_F(HoldraTest, BeforeItIsReadyQueriesAnswerNothingAndChangesAreIgnored) {
    // The flag is false, so the start still has a merge to do and waits for the remote answer.
    StorePayload({false, {{"hint", 5}}});
    HoldRemoteConfiguration();
    RecordEvents();
    // Runs once before the start and once while the module is initializing; both times the calls
    // must change nothing.
    const auto probe = [] {
        Holdra::AddItem("hint", 2);
        Holdra::RemoveItem("hint", 1);
        // A save at this point must not replace the stored hint 5 with the still empty inventory;
        // the last check of the test covers that.
        Holdra::Save();
        EXPECT_FALSE(Holdra::HasItem("hint"));
        EXPECT_EQ(Holdra::GetOwnedQuantity("hint"), 0);
        EXPECT_FALSE(Holdra::IsMaxCapacity("hint"));
        EXPECT_THAT(Holdra::GetEntries(), IsEmpty());
    };
    probe();
    Start();
    probe();
    remoteAnswer(InitializationResult::Initialized);
    // Had the add of 2 and the removal of 1 been queued and applied on becoming ready, the count
    // would differ from 5.
    EXPECT_EQ(Live(), (Counts{{"hint", 5}}));
    EXPECT_THAT(events, IsEmpty());
    // The flag is still false, so nothing was saved at any point, not even after the merge.
    EXPECT_EQ(StoredPayload(), (InventoryPayload{false, {{"hint", 5}}}));
}

TEST_F(HoldraTest, AutoSaveOnSavesEveryChangeAndOffSavesOnTheSaveEvent) {
    for (const bool autoSave : {true, false}) {
        SCOPED_TRACE(autoSave ? "AutoSave on" : "AutoSave off");
        StartOver();
        WriteConfig({}, autoSave);
        Start();
        Holdra::AddItem("hint", 2);
        Holdra::RemoveItem("hint", 1);
        const InventoryPayload saved{true, {{"hint", 1}}};
        // With AutoSave on, the add and the removal have already been stored as 2 minus 1. With it
        // off, storage stays empty until the save event below, after which both cases hold the
        // same payload.
        EXPECT_EQ(StoredPayload(), autoSave ? std::optional(saved) : std::nullopt);
        framework::GlobalEventsManager::Save().Raise();
        EXPECT_EQ(StoredPayload(), saved);
    }
}

TEST_F(HoldraTest, DamagedStoreStartsEmptyMergesAgainAndKeepsTheCopyAside) {
    // The text goes in under the id of the whole store, so the store itself cannot be read, not
    // just the inventory in it.
    StoredPreferences::SetString(Holdra::DefaultVaultraID, "damaged");
    WriteConfig({{"gem", 1}});
    Start();
    ASSERT_TRUE(Holdra::Instance().Ready());
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_EQ(Live(), (Counts{{"gem", 1}}));
    // With AutoSave on, this change writes a new store in place of the damaged one. The initial
    // gem 1 plus 1 gives the 2 checked below, and the old text must still be found under its own
    // key.
    Holdra::AddItem("gem");
    EXPECT_EQ(StoredPreferences::GetString("holdra.corrupt-1"), "damaged");
    EXPECT_EQ(StoredPayload(), (InventoryPayload{true, {{"gem", 2}}}));
}

TEST_F(HoldraTest, AStoredValueOfAnotherTypeIsReportedAsDamagedAndTheStartGoesOn) {
    // Here the store can be read but holds a number where the payload belongs. The log names the
    // failed cast, and the journal gets the same error line as for an unreadable store.
    Vaultra::Preferences(Holdra::DefaultVaultraID)->Set(Holdra::InventoryKey, 5);
    WriteConfig({{"gem", 1}});
    Start();
    ASSERT_TRUE(Holdra::Instance().Ready());
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_EQ(Log().Count("InvalidCastError"), 1);
    EXPECT_EQ(Live(), (Counts{{"gem", 1}}));
    Holdra::Save();
    EXPECT_EQ(StoredPayload(), (InventoryPayload{true, {{"gem", 1}}}));
}

TEST_F(HoldraTest, ARemoteInitialInventoryIsInPlaceBeforeTheMerge) {
    WriteConfig({{"hint", 3}});
    HoldRemoteConfiguration();
    // AutoInitialize is off in this config, so the hook alone does not start the module.
    Holdra::RunStartupHook();
    Start();
    ASSERT_TRUE(remoteAnswer) << "the first merge waits for remote configuration";
    EXPECT_TRUE(Live().empty());
    // Remote configuration writes the fetched value into the shared asset before it answers.
    Holdra::Config()->initialInventory = {{"gem", 2}};
    remoteAnswer(InitializationResult::Initialized);
    EXPECT_EQ(Live(), (Counts{{"gem", 2}}));
}

/// Keeps the inventory in a file store of its own.
class FileDataStore : public framework::IHoldraDataStore {
public:
    // The handler is moved on into the store, so load errors of this file still reach whoever
    // asked for it.
    std::shared_ptr<Vaultra> GetVaultra(framework::VaultraErrorHandler error) override {
        return Vaultra::PersistentPath("inventory", std::move(error), true);
    }
};

TEST_F(HoldraTest, AStoreProviderOfItsOwnKeepsTheInventory) {
    // Starts the module with the given provider, so no separate Start is needed. The config is the
    // one from the fixture's constructor, with AutoSave on, and the add below is therefore stored
    // at once.
    Holdra::Initialize(std::make_shared<FileDataStore>());
    ASSERT_TRUE(Holdra::Instance().Ready());
    Holdra::AddItem("gem", 2);
    EXPECT_EQ(Vaultra::PersistentPath("inventory")->Get<InventoryPayload>(Holdra::InventoryKey),
              (InventoryPayload{true, {{"gem", 2}}}));
    // The default preferences entry must stay absent, or the inventory would be kept in two
    // places.
    EXPECT_FALSE(StoredPreferences::HasKey(Holdra::DefaultVaultraID));
}

/// An item type of its own, to ask the database for.
class BoostItem : public framework::Item {};

TEST_F(HoldraTest, StartupHookListsTheItemDatabaseAndStartsWhenAutoInitialized) {
    WriteConfig({{"hint", 1}}, true, true);
    Holdra::RunStartupHook();
    EXPECT_TRUE(Holdra::Instance().Ready()) << "no remote configuration: it answers at once";
    EXPECT_EQ(Live(), (Counts{{"hint", 1}}));
    std::vector<std::string> ids;
    for (const auto& item : ItemDatabase::GetItems()) ids.push_back(item->Id());
    // The items come back in id order, although the config lists hint first.
    EXPECT_THAT(ids, ElementsAre("gem", "hint", "noads"));
    std::vector<std::string> limited;
    for (const auto& item :
         ItemDatabase::Filter([](const framework::Item& item) { return item.MaxQuantity() > 0; }))
        limited.push_back(item->Id());
    EXPECT_THAT(limited, ElementsAre("gem", "noads"));
    // A null predicate filters nothing out.
    EXPECT_EQ(ItemDatabase::Filter(nullptr).size(), 3u);
    EXPECT_EQ(ItemDatabase::Find("gem")->MaxQuantity(), 3);
    // An unknown id gives null, while a known id asked for as the wrong type throws. Filtering by
    // that type just leaves the items out and returns an empty list.
    EXPECT_EQ(ItemDatabase::Find("ghost"), nullptr);
    EXPECT_THAT(ItemDatabase::Filter<BoostItem>(), IsEmpty());
    EXPECT_THROW(ItemDatabase::Find<BoostItem>("gem"), framework::InvalidCastError);
    EXPECT_EQ(ItemDatabase::Find("gem")->ToString(), "Item id: gem\nTitle: Gem\nMaxQuantity: 3");
    EXPECT_EQ((InventoryEntry{"gem", 2}.ToString()), "item: gem; quantity: 2");
}

TEST_F(HoldraTest, AnItemDatabaseEntryWithoutItsItemIsLeftOut) {
    // One entry of three survives: hint points at a resource that does not exist, and noads points
    // at an item whose own id is gem, so key and item disagree.
    WriteResource("Config/HoldraConfig",
                  {{"itemDatabase",
                    {{"gem", "Items/Gem"}, {"hint", "Items/Missing"}, {"noads", "Items/Gem"}}}});
    const auto config = framework::TWUtility::LoadConfig<framework::HoldraConfig>();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->itemDatabase.size(), 1u);
    EXPECT_TRUE(config->itemDatabase.contains("gem"));
    EXPECT_EQ(Log().Count("Items/Missing"), 2) << "the loader's line and the field's";
    EXPECT_EQ(Log().Count("lists 'noads' with the item 'gem'"), 1);
}

TEST_F(HoldraTest, ShippedConfigurationListsTheGameItems) {
    const char* shipped = std::getenv("QUIMBLY_ASSETS");
    // The check needs the real assets, so it is skipped where the variable does not name their
    // directory.
    if (!shipped) GTEST_SKIP() << "QUIMBLY_ASSETS is not set";
    // The asset path is switched before the reset and the load, so the config read below is the
    // shipped one and not the test's.
    engine::DataPaths::Configure(DataDirectory(), shipped);
    ResetFramework();
    const auto config = framework::TWUtility::LoadConfig<framework::HoldraConfig>();
    ASSERT_TRUE(config);
    Counts limits;
    for (const auto& [id, item] : config->itemDatabase) limits[id] = item->MaxQuantity();
    // Comparing the whole map makes an added or missing item fail as well as a changed limit; 0
    // again means unlimited.
    EXPECT_EQ(limits, (Counts{{"com.fernvale.quimbly.subscription", 1},
                              {"hints", 0},
                              {"iap_freeHint", 1},
                              {"iap_freeSpecialLevels", 1},
                              {"iap_noads", 1},
                              {"iap_superNoAds", 1},
                              {"iap_ultraPack", 1},
                              {"trivia", 1},
                              {"x2Hints", 1}}));
    EXPECT_TRUE(config->Enabled());
    EXPECT_TRUE(config->AutoSave);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 0);
}

TEST_F(HoldraTest, DebugPageListsTheEntriesOnceReadyAndRefreshes) {
    auto& console = engine::DebugConsole::Current();
    console.SetUp();
    WriteConfig({{"gem", 2}, {"hint", 1}});
    // The hook brings up the debug page but does not start the module, since AutoInitialize is
    // off. The page is thus built and expanded before there are entries to show.
    Holdra::RunStartupHook();
    RunFor(5.2f);
    ASSERT_TRUE(console.PressButton("ExpandOptions", "Holdra"));
    EXPECT_FALSE(console.ReadValue("gem", "Holdra")) << "no rows before the ready wait answered";
    Start();
    EXPECT_EQ(console.ReadValue("gem", "Holdra"), "2");
    EXPECT_EQ(console.ReadValue("hint", "Holdra"), "1");
    // The row reads the live count, so 2 minus 1 shows without a refresh.
    Holdra::AddItem("gem", -1);
    EXPECT_EQ(console.ReadValue("gem", "Holdra"), "1");
    // Creates an entry after the rows were built; unlike a changed count, a new entry needs a
    // refresh to get its row.
    Holdra::AddItem("noads");
    EXPECT_FALSE(console.ReadValue("noads", "Holdra"));
    ASSERT_TRUE(console.PressButton("RefreshOptionalContainer", "Holdra"));
    // The refresh leaves the group collapsed, so it has to be expanded again before the new row
    // can be read.
    ASSERT_TRUE(console.PressButton("ExpandOptions", "Holdra"));
    EXPECT_EQ(console.ReadValue("noads", "Holdra"), "1");
}

} // namespace
} // namespace framework_testing
