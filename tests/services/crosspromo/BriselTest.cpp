#include "services/crosspromo/Brisel.h"

#include "engine/application/Application.h"
#include "engine/files/Files.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredPreferences.h"
#include "framework/runtime/TimeoutManager.h"
#include "services/crosspromo/BriselModuleData.h"
#include "services/crosspromo/BriselUtility.h"
#include "services/crosspromo/MigrateToPersistentData.h"
#include "services/crosspromo/ParallelArrayMap.h"
#include "services/remoteconfig/Dorvish.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace services {
namespace {

using framework::FailureReason;
using framework::InitializationResult;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class BriselTest : public framework_testing::FrameworkTest {
protected:
    static nlohmann::json Promo(const std::string& title, std::vector<std::string> images = {}) {
        return {{"title", title}, {"clickUrl", "https://store.example/" + title},
                {"hrImages", images}, {"videoUrl", ""}};
    }

    BriselTest() { framework::TimeoutManager::Instance(); }

    void WriteConfig(const nlohmann::json& data) {
        WriteResource("Config/BriselConfig", {{"CrossPromoData", data}});
    }

    static void Start() {
        Dorvish::Instance().Initialize();
        Brisel::Instance().Initialize();
    }

    static InitializationResult State() { return Brisel::Instance().State().Value(); }

    /// Runs frames until `done` holds, at most `seconds` of simulated time.
    void RunUntil(const std::function<bool()>& done, float seconds = 10.f) {
        for (float waited = 0.f; !done() && waited < seconds; waited += 0.05f) RunFor(0.05f);
    }

    /// Serves `body` at each path and counts the requests and their referer headers.
    void Serve(const std::vector<std::string>& paths, const std::string& body = "image-bytes") {
        for (const auto& path : paths)
            server_.Routes().Get(path, [this, body](const httplib::Request& request,
                                                    httplib::Response& response) {
                std::lock_guard lock(mutex_);
                ++hits_[request.path];
                referers_.push_back(request.get_header_value("referer"));
                response.set_content(body, "image/png");
            });
    }

    std::string PersistentFile(const std::string& name, const std::string& content) {
        const auto path = engine::DataPaths::PersistentDataPath() / name;
        std::ofstream(path) << content;
        return path.string();
    }

    testing_support::LoopbackHttpServer server_;
    std::mutex mutex_;
    std::map<std::string, int> hits_;
    std::vector<std::string> referers_;
};

TEST_F(BriselTest, SelectionFallsBackToARandomPromotionWithItsWarning) {
    struct Row {
        const char* name;
        std::string pinned;
        std::optional<std::string> map;
        std::optional<std::string> expectedTitle;
        std::vector<std::string> warnings;
    };
    for (const Row& row : {
             Row{"pinned", "Quimbly2", std::nullopt, "Quimbly2", {}},
             Row{"blank pinned", " ", std::nullopt, std::nullopt,
                 {"PinnedPromoId is invalid! Selecting random."}},
             Row{"unknown pinned", "Gone", std::nullopt, std::nullopt,
                 {"No promotion data found for pinned promo id Gone. Selecting random."}},
             Row{"mapped", "", "Quimbly3", "Quimbly3", {}},
             Row{"blank map", "", "", std::nullopt, {"Invalid map. Selecting random."}},
             Row{"unknown map", "", "Level_9", std::nullopt,
                 {"No promotion data found for Level_9. Selecting random."}},
         }) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        Log().Clear();
        WriteConfig({{"PinnedPromoId", row.pinned},
                     {"Promos",
                      {{"Quimbly2", Promo("Quimbly2")},
                       {"Quimbly3", Promo("Quimbly3")},
                       {"Quimbly4", Promo("Quimbly4")}}}});
        const auto promo = row.map ? Brisel::GetMappedPromo(*row.map) : Brisel::GetPinnedPromo();
        ASSERT_TRUE(promo);
        if (row.expectedTitle) {
            EXPECT_EQ(promo->title, *row.expectedTitle);
        }
        EXPECT_THAT(promo->title, ::testing::AnyOf("Quimbly2", "Quimbly3", "Quimbly4"));
        std::vector<std::string> expected;
        for (const auto& warning : row.warnings) expected.push_back("W|" + Plain(warning));
        EXPECT_EQ(Journal("Brisel"), expected);
    }
}

TEST_F(BriselTest, AnEmptyPromotionSetSelectsNothing) {
    WriteConfig({{"PinnedPromoId", "Quimbly2"}, {"Promos", nlohmann::json::object()}});
    EXPECT_FALSE(Brisel::GetPinnedPromo());
    EXPECT_FALSE(Brisel::GetMappedPromo("Quimbly2"));
    EXPECT_FALSE(Brisel::GetRandomPromo());
    EXPECT_FALSE(Brisel::CanShowCrossPromo());
    // A mapped pick warns about the missing key before its random fallback finds nothing.
    EXPECT_THAT(Journal("Brisel"),
                ElementsAre("E|" + Plain("PromoData is empty!"),
                            "W|" + Plain("No promotion data found for Quimbly2. Selecting random."),
                            "E|" + Plain("PromoData is empty!"), "E|" + Plain("PromoData is empty!")));
}

TEST_F(BriselTest, TheLegacyTableMigratesOnceIntoTheImages) {
    engine::StoredPreferences::SetString(
        Brisel::kPersistentDataKey,
        R"({"m_keys":["https://a.example/1.png","https://a.example/2.png"],"m_values":["/p/1","/p/2"]})");
    MigrateToPersistentData::Migrate();
    const auto migrated =
        BriselModuleData::Parse(engine::StoredPreferences::GetString(Brisel::kPersistentDataKey));
    EXPECT_EQ(migrated.images, (std::map<std::string, std::string>{
                                   {"https://a.example/1.png", "/p/1"},
                                   {"https://a.example/2.png", "/p/2"}}));
    EXPECT_THAT(migrated.videos, IsEmpty());
    EXPECT_EQ(engine::StoredPreferences::GetInt(MigrateToPersistentData::kDoneKey), 1);

    const std::string legacyAgain = R"({"m_keys":["x"],"m_values":["y"]})";
    engine::StoredPreferences::SetString(Brisel::kPersistentDataKey, legacyAgain);
    MigrateToPersistentData::Migrate();
    EXPECT_EQ(engine::StoredPreferences::GetString(Brisel::kPersistentDataKey), legacyAgain);
}

TEST_F(BriselTest, TheStartDownloadsEachDistinctImageOnceAndRecordsIt) {
    Serve({"/a.png", "/b.png"});
    server_.Start();
    const auto a = server_.Url("/a.png");
    const auto b = server_.Url("/b.png");
    WriteConfig({{"Promos", {{"One", Promo("One", {a, b})}, {"Two", Promo("Two", {a})}}}});
    Start();
    RunUntil([] { return State() == InitializationResult::Initialized; });
    ASSERT_EQ(State(), InitializationResult::Initialized);
    EXPECT_EQ(hits_, (std::map<std::string, int>{{"/a.png", 1}, {"/b.png", 1}}));
    EXPECT_THAT(referers_, Contains("http://" + engine::Application::Identifier()));
    const auto stored =
        BriselModuleData::Parse(engine::StoredPreferences::GetString(Brisel::kPersistentDataKey));
    ASSERT_EQ(stored.images.size(), 2u);
    for (const auto& [url, path] : stored.images) {
        SCOPED_TRACE(url);
        EXPECT_EQ(std::filesystem::path(path).parent_path(), engine::DataPaths::PersistentDataPath());
        EXPECT_EQ(std::filesystem::path(path).filename().string().size(), 36u);
        EXPECT_EQ(engine::Files::Read(path).bytes, "image-bytes");
    }
    EXPECT_TRUE(Brisel::CanShowCrossPromo());
}

TEST_F(BriselTest, ImagesDroppedFromTheSetAreDeletedUnlessTheSetHasAnEmptyEntry) {
    for (bool emptyEntry : {false, true}) {
        SCOPED_TRACE(emptyEntry);
        ResetFramework();
        framework::TimeoutManager::Instance();
        const auto kept = PersistentFile("kept", "k");
        const auto stale = PersistentFile("stale", "s");
        const auto outside = (DataDirectory().parent_path() / "outside-brisel").string();
        std::ofstream(outside) << "o";
        BriselModuleData data;
        data.images = {{"https://a.example/kept.png", kept},
                       {"https://a.example/stale.png", stale},
                       {"https://a.example/outside.png", outside}};
        engine::StoredPreferences::SetString(Brisel::kPersistentDataKey, data.ToJson());
        engine::StoredPreferences::SetInt(MigrateToPersistentData::kDoneKey, 1);
        std::vector<std::string> images{"https://a.example/kept.png"};
        if (emptyEntry) images.push_back("");
        WriteConfig({{"Promos", {{"One", Promo("One", images)}}}});
        Start();
        RunUntil([] { return State() == InitializationResult::Initialized; });
        ASSERT_EQ(State(), InitializationResult::Initialized);
        EXPECT_TRUE(engine::Files::Exists(kept));
        EXPECT_EQ(engine::Files::Exists(stale), emptyEntry);
        EXPECT_TRUE(engine::Files::Exists(outside)) << "never deleted outside our folder";
        EXPECT_EQ(Brisel::ModuleData().images.size(), emptyEntry ? 3u : 1u);
        std::filesystem::remove(outside);
    }
}

TEST_F(BriselTest, AShippedImageIsReadFromTheStreamingAssetsAndRecordedUnderItsPath) {
    const auto folder = engine::DataPaths::StreamingAssetsPath();
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "promo.png") << "shipped";
    BriselUtility::WriteLocalCache({{{"https://cdn.example/promo.png", "promo.png"}}});
    WriteConfig({{"Promos", {{"One", Promo("One", {"https://cdn.example/promo.png"})}}}});
    Start();
    RunUntil([] { return State() == InitializationResult::Initialized; });
    ASSERT_EQ(State(), InitializationResult::Initialized);
    const auto local = folder.string() + "/promo.png";
    ASSERT_TRUE(Brisel::ModuleData().images.contains(local));
    EXPECT_EQ(engine::Files::Read(Brisel::ModuleData().images.at(local)).bytes, "shipped");
    EXPECT_EQ(Brisel::GetCrossPromoData()->Promos.at("One").hrImages[0], local);
}

TEST_F(BriselTest, AMissingCacheFileLogsAndKeepsTheRemoteUrls) {
    EXPECT_THAT(BriselUtility::LoadLocalCache().streamingAssets, IsEmpty());
    ASSERT_FALSE(Log().Entries().empty());
    EXPECT_THAT(Log().Entries().back().message,
                ::testing::StartsWith("Failed to load resource: " + BriselUtility::LocalCacheFile() +
                                      "! "));
}

TEST_F(BriselTest, AFailedOrRefusedDownloadIsNotRecordedAndTheStartCompletes) {
    server_.Routes().Get("/missing.png", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("not found", "text/html");
    });
    server_.Start();
    WriteConfig({{"Promos",
                  {{"One", Promo("One", {server_.Url("/missing.png"), "file:///etc/passwd"})}}}});
    Start();
    RunUntil([] { return State() == InitializationResult::Initialized; });
    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_THAT(Brisel::ModuleData().images, IsEmpty());
}

TEST_F(BriselTest, TheSharedTimeoutFailsTheStartAndTheDownloadsStillInitialize) {
    server_.Routes().Get("/slow.png", [this](const httplib::Request&, httplib::Response& response) {
        server_.WaitForRelease();
        response.set_content("slow", "image/png");
    });
    server_.Start();
    framework::TimeoutManager::Instance()->CreateContext(
        std::string(framework::TimeoutManager::InitializationContext), 1.f);
    WriteConfig({{"Promos", {{"One", Promo("One", {server_.Url("/slow.png")})}}}});
    Start();
    RunUntil([] { return State() != InitializationResult::Initializing; }, 3.f);
    EXPECT_EQ(State(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Brisel::Instance().FailureReason(), FailureReason::Timeout);
    server_.Release();
    RunUntil([] { return State() == InitializationResult::Initialized; });
    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_EQ(Brisel::ModuleData().images.size(), 1u);
}

TEST_F(BriselTest, TwoAsksForOneVideoShareTheDownloadAndRecordItOnce) {
    Serve({"/promo"}, "video-bytes");
    server_.Start();
    WriteConfig({{"Promos", nlohmann::json::object()}});
    Start();
    RunUntil([] { return State() == InitializationResult::Initialized; });
    CrossPromo promo;
    promo.title = "One";
    promo.videoUrl = server_.Url("/promo");
    promo.remoteVideoExtension = ".mp4";
    const auto first = Brisel::DownloadVideo(promo);
    const auto second = Brisel::DownloadVideo(promo);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    RunUntil([&] { return first->done; });
    EXPECT_EQ(hits_["/promo"], 1);
    ASSERT_TRUE(Brisel::IsVideoAvailable(promo));
    const auto path = Brisel::GetVideoPath(promo);
    ASSERT_TRUE(path);
    EXPECT_THAT(*path, ::testing::EndsWith(".mp4"));
    EXPECT_EQ(engine::Files::Read(*path).bytes, "video-bytes");
    EXPECT_FALSE(Brisel::DownloadVideo(promo)) << "recorded already";
    EXPECT_TRUE(BriselModuleData::Parse(
                    engine::StoredPreferences::GetString(Brisel::kPersistentDataKey))
                    .videos.contains(promo.videoUrl));

    promo.videoUrl = server_.Url("/other");
    promo.remoteVideoExtension = "/../../escape";
    const auto refused = Brisel::DownloadVideo(promo);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->done);
    EXPECT_FALSE(Brisel::IsVideoAvailable(promo));
}

TEST_F(BriselTest, VideoPathErrorsNameTheCause) {
    CrossPromo promo;
    promo.title = "One";
    EXPECT_FALSE(Brisel::GetVideoPath(promo));
    EXPECT_FALSE(Brisel::GetLocalVideoPath(promo));
    promo.videoUrl = "https://cdn.example/v";
    EXPECT_FALSE(Brisel::GetVideoPath(promo));
    promo.localVideoPath = "videos/one.mp4";
    EXPECT_EQ(Brisel::GetLocalVideoPath(promo),
              engine::DataPaths::StreamingAssetsPath().string() + "/videos/one.mp4");
    EXPECT_THAT(Journal("Brisel"),
                ElementsAre("E|" + Plain("No video promotion available for One"),
                            "E|" + Plain("No local video promotion available for One"),
                            "E|" + Plain("Video path for One is invalid.")));
}

TEST_F(BriselTest, ClicksOpenOnlyWebAndStoreLinks) {
    for (const char* link : {"https://store.example/one", "market://details?id=one",
                             "itms-apps://itunes.example/one", "javascript:alert(1)",
                             "file:///data/secret"}) {
        SCOPED_TRACE(link);
        CrossPromo promo;
        promo.clickUrl = link;
        const auto before = engine::Application::OpenedUrls().size();
        Brisel::Click(promo);
        const bool opens = std::string_view(link).find("://") != std::string_view::npos &&
                           !std::string_view(link).starts_with("file");
        EXPECT_EQ(engine::Application::OpenedUrls().size(), before + (opens ? 1 : 0));
    }
}

TEST(BriselStoredData, MalformedTablesAreRejected) {
    for (const char* text : {R"({"images":{"m_keys":["a"],"m_values":[]}})",
                             R"({"images":{"m_keys":["a"]}})", R"({"images":{"m_keys":[1],"m_values":["x"]}})",
                             R"([1])", "{not json"}) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(BriselModuleData::Parse(text));
    }
    EXPECT_THAT(BriselModuleData::Parse("  ").images, IsEmpty());
    BriselModuleData data;
    data.images = {{"u", "p"}};
    data.videos = {{"v", "q"}};
    EXPECT_EQ(data.ToJson(),
              R"({"images":{"m_keys":["u"],"m_values":["p"]},"videos":{"m_keys":["v"],"m_values":["q"]}})");
    const auto back = BriselModuleData::Parse(data.ToJson());
    EXPECT_EQ(back.images, data.images);
    EXPECT_EQ(back.videos, data.videos);
}

} // namespace
} // namespace services
