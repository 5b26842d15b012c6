/*
 * Exercises the cross-promotion module from choosing a promotion to downloading, recording and
 * loading its media and opening its link. Most tests write a config and stored records, start the
 * module and run frames until its state settles; selection, link and stored-data tests call the
 * static functions directly. The stored preferences hold a table from media address to file path,
 * and the start brings that table in line with the configured set. Since many failures end in a
 * fallback instead of an error, the journal is compared as well, often line by line.
 */
#include "services/crosspromo/Brisel.h"

#include "engine/application/Application.h"
#include "engine/files/Files.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/web/SimulatedNetwork.h"
#include "framework/runtime/TimeoutManager.h"
#include "services/crosspromo/BriselModuleData.h"
#include "services/crosspromo/BriselUtility.h"
#include "services/crosspromo/MigrateToPersistentData.h"
#include "services/crosspromo/ParallelArrayMap.h"
#include "services/remoteconfig/Dorvish.h"
#include "engine/device/AdvertisingIdentifier.h"
#include "tests/services/crosspromo/BriselFixture.h"
#include "tests/support/EncodedPng.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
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

class BriselTest : public testing_crosspromo::BriselFixture {};

TEST_F(BriselTest, SelectionFallsBackToARandomPromotionWithItsWarning) {
    struct Row {
        const char* name;
        std::string pinned;
        // When present, the row goes through GetMappedPromo; otherwise through GetPinnedPromo.
        std::optional<std::string> map;
        // Left empty where the pick is random. Such a row can only be checked for membership in
        // the set.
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
        // Each row needs its own config and an empty journal, because the whole journal is
        // compared at the end of the round.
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
        // Holds for exact and random picks alike: a fallback must still return one of the three
        // configured promotions.
        EXPECT_THAT(promo->title, ::testing::AnyOf("Quimbly2", "Quimbly3", "Quimbly4"));
        std::vector<std::string> expected;
        for (const auto& warning : row.warnings) expected.push_back("W|" + Plain(warning));
        // The full comparison also proves that the "pinned" and "mapped" rows log nothing.
        EXPECT_EQ(Journal("Brisel"), expected);
    }
}

TEST_F(BriselTest, AnEmptyPromotionSetSelectsNothing) {
    // The pinned id names a promotion that is not in the set. The pinned call still logs just the
    // empty-set error and no warning about that id. With the mapped call's warning and error and
    // the random call's error that makes four lines, so CanShowCrossPromo adds none.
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
    // The legacy form is one pair of parallel arrays in which equal positions belong together: the
    // first key maps to "/p/1", the second to "/p/2". It has no separate tables for images and
    // videos, so everything lands in the images.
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

    // Legacy text is stored again while the done flag is set. It must stay untouched, which shows
    // that the flag decides and not the shape of the data.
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
    // Both promotions list a, so three entries name two distinct addresses. Comparing the complete
    // hit map below catches a second request for a as well as any unexpected path.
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
        // The recorded name has 36 characters while "a.png" has 5, so files are not stored under
        // the name in the address.
        EXPECT_EQ(std::filesystem::path(path).filename().string().size(), 36u);
        EXPECT_EQ(engine::Files::Read(path).bytes, "image-bytes");
    }
    EXPECT_TRUE(Brisel::CanShowCrossPromo());
}

TEST_F(BriselTest, ImagesDroppedFromTheSetAreDeletedUnlessTheSetHasAnEmptyEntry) {
    // An empty entry in the set turns the clean-up off. Without it, the stale file is deleted and
    // one record remains; with it, the stale file and all three records stay.
    for (bool emptyEntry : {false, true}) {
        SCOPED_TRACE(emptyEntry);
        ResetFramework();
        framework::TimeoutManager::Instance();
        const auto kept = PersistentFile("kept", "k");
        const auto stale = PersistentFile("stale", "s");
        // Lies beside the data directory, not in it. A record may point anywhere, but only files
        // within the module's folder may be deleted.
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
        // In the first round the outside file's record is dropped even though the file itself is
        // kept, hence 1 and not 2.
        EXPECT_EQ(Brisel::ModuleData().images.size(), emptyEntry ? 3u : 1u);
        // Removed by hand because the file is outside the test's data directory, and so that the
        // next round creates it anew.
        std::filesystem::remove(outside);
    }
}

TEST_F(BriselTest, AShippedImageIsReadFromTheStreamingAssetsAndRecordedUnderItsPath) {
    const auto folder = engine::DataPaths::StreamingAssetsPath();
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "promo.png") << "shipped";
    // The cache maps a remote address to a file name in the streaming assets. It has to be written
    // before the start, which uses it to swap remote addresses for local paths.
    BriselUtility::WriteLocalCache({{{"https://cdn.example/promo.png", "promo.png"}}});
    WriteConfig({{"Promos", {{"One", Promo("One", {"https://cdn.example/promo.png"})}}}});
    Start();
    RunUntil([] { return State() == InitializationResult::Initialized; });
    ASSERT_EQ(State(), InitializationResult::Initialized);
    const auto local = folder.string() + "/promo.png";
    // The record's key is the local path, not the remote address. The promotion's image entry is
    // rewritten to the same string, so a later lookup by that entry finds the record.
    ASSERT_TRUE(Brisel::ModuleData().images.contains(local));
    EXPECT_EQ(engine::Files::Read(Brisel::ModuleData().images.at(local)).bytes, "shipped");
    EXPECT_EQ(Brisel::GetCrossPromoData()->Promos.at("One").hrImages[0], local);
}

TEST_F(BriselTest, AMissingCacheFileLogsAndKeepsTheRemoteUrls) {
    EXPECT_THAT(BriselUtility::LoadLocalCache().streamingAssets, IsEmpty());
    // Stops the test here if nothing was logged, since taking the last element of an empty list is
    // undefined.
    ASSERT_FALSE(Log().Entries().empty());
    // Only the start of the message is compared; the reason that follows the exclamation mark is
    // left open.
    EXPECT_THAT(Log().Entries().back().message,
                ::testing::StartsWith("Failed to load resource: " + BriselUtility::LocalCacheFile() +
                                      "! "));
}

TEST_F(BriselTest, AFailedOrRefusedDownloadIsNotRecordedAndTheStartCompletes) {
    // The error reply has a body on purpose: without a check of the status, "not found" would be
    // saved and recorded as if it were an image.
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
    // The image answers after the shared 1-second start time-out.
    const std::string image = "https://media.quimbly.example/slow.png";
    // The answer is held back for 3 seconds, between the time-out at 1 second and the end of the
    // second wait below.
    engine::SimulatedNetwork::Install(
        {.answers = {{image, {.body = "slow", .contentType = "image/png", .delaySeconds = 3.0}}}});
    // The shared context must exist before the start, so that the module's start falls under its
    // limit of 1 second.
    framework::TimeoutManager::Instance()->CreateContext(
        std::string(framework::TimeoutManager::InitializationContext), 1.f);
    WriteConfig({{"Promos", {{"One", Promo("One", {image})}}}});
    Start();
    // The limit of 2 seconds lies after the time-out but before the image's answer, so the only
    // way out of Initializing in this span is the time-out.
    RunUntil([] { return State() != InitializationResult::Initializing; }, 2.f);
    EXPECT_EQ(State(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Brisel::Instance().FailureReason(), FailureReason::Timeout);
    // A failed start is not final here: the download goes on, and once the image is recorded the
    // state moves from FailedToInitialize to Initialized. Code that watches the state must allow
    // for that change.
    RunUntil([] { return State() == InitializationResult::Initialized; });
    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_EQ(Brisel::ModuleData().images.size(), 1u);
}

TEST_F(BriselTest, TwoAsksForOneVideoShareTheDownloadAndRecordItOnce) {
    Serve({"/promo"}, "video-bytes");
    server_.Start();
    // With no promotions the start downloads nothing, so each request counted later comes from
    // DownloadVideo.
    WriteConfig({{"Promos", nlohmann::json::object()}});
    Start();
    RunUntil([] { return State() == InitializationResult::Initialized; });
    CrossPromo promo;
    promo.title = "One";
    promo.videoUrl = server_.Url("/promo");
    // The address "/promo" has no extension of its own, so the ending of the saved file can only
    // come from this field.
    promo.remoteVideoExtension = ".mp4";
    const auto first = Brisel::DownloadVideo(promo);
    const auto second = Brisel::DownloadVideo(promo);
    ASSERT_TRUE(first);
    // The second call is given the download already in progress and starts no other, so the server
    // sees one request.
    EXPECT_EQ(first, second);
    RunUntil([&] { return first->done; });
    EXPECT_EQ(hits_["/promo"], 1);
    ASSERT_TRUE(Brisel::IsVideoAvailable(promo));
    const auto path = Brisel::GetVideoPath(promo);
    ASSERT_TRUE(path);
    EXPECT_THAT(*path, ::testing::EndsWith(".mp4"));
    EXPECT_EQ(engine::Files::Read(*path).bytes, "video-bytes");
    // A video with a record yields no download at all. Callers must take an empty result as
    // "nothing to wait for".
    EXPECT_FALSE(Brisel::DownloadVideo(promo)) << "recorded already";
    EXPECT_TRUE(BriselModuleData::Parse(
                    engine::StoredPreferences::GetString(Brisel::kPersistentDataKey))
                    .videos.contains(promo.videoUrl));

    promo.videoUrl = server_.Url("/other");
    // The extension becomes part of the file name, and one with path separators would place the
    // file outside the folder. The request is refused, but the result is a download already marked
    // done, so a caller waiting on it is not left hanging.
    promo.remoteVideoExtension = "/../../escape";
    const auto refused = Brisel::DownloadVideo(promo);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->done);
    EXPECT_FALSE(Brisel::IsVideoAvailable(promo));
}

// Three causes give three messages: no video address, no local path, and an address that has no
// recorded file yet.
TEST_F(BriselTest, VideoPathErrorsNameTheCause) {
    CrossPromo promo;
    promo.title = "One";
    EXPECT_FALSE(Brisel::GetVideoPath(promo));
    EXPECT_FALSE(Brisel::GetLocalVideoPath(promo));
    promo.videoUrl = "https://cdn.example/v";
    EXPECT_FALSE(Brisel::GetVideoPath(promo));
    promo.localVideoPath = "videos/one.mp4";
    // The path is only joined to the streaming assets folder. No such file is created here, and
    // the call still succeeds without logging, so a returned path does not prove that the file
    // exists.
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
        // The list of opened links grows over the rows, so each row is judged by the difference.
        const auto before = engine::Application::OpenedUrls().size();
        Brisel::Click(promo);
        // Derives the expectation from the link itself: it needs "://" and must not begin with
        // "file". The javascript link has no "://", so it stays closed; the market and itms-apps
        // links pass.
        const bool opens = std::string_view(link).find("://") != std::string_view::npos &&
                           !std::string_view(link).starts_with("file");
        EXPECT_EQ(engine::Application::OpenedUrls().size(), before + (opens ? 1 : 0));
    }
}

// Covers loading images from recorded files. The start has already run when a test body begins, so
// tests pass their own promotions to the load functions and need no further downloads.
class BriselImageTest : public testing_crosspromo::BriselFixture {
protected:
    // Each address stands for one condition of the recorded file: two valid images, a path with no
    // file, a file without content, a web page in place of an image, and a blank path.
    static constexpr const char* kGood = "https://cdn.example/good.png";
    static constexpr const char* kOther = "https://cdn.example/other.png";
    static constexpr const char* kMissing = "https://cdn.example/missing.png";
    static constexpr const char* kEmpty = "https://cdn.example/empty.png";
    static constexpr const char* kPage = "https://cdn.example/page.png";
    static constexpr const char* kBlankPath = "https://cdn.example/blank.png";
    // Listed in the promotion but left out of the recorded data. The fallback test relies on the
    // start not adding a record for it either.
    static constexpr const char* kUnrecorded = "ftp://cdn.example/unrecorded.png";

    /// A ready module whose earlier run recorded one file of each kind, and the shipped image
    /// "Promo/Local".
    void SetUp() override {
        std::filesystem::create_directories(engine::DataPaths::AssetsPath() / "Promo");
        // Blue and a single pixel, so it differs in size and colour from the recorded images.
        std::ofstream(engine::DataPaths::AssetsPath() / "Promo" / "Local.png", std::ios::binary)
            << testing_support::EncodedPng(1, 1, {0, 0, 255, 255});
        BriselModuleData data;
        // The two valid images differ only in shade, 9 against 8, so a single pixel tells which
        // file was loaded.
        data.images = {{kGood, PersistentFile("good", testing_support::EncodedPng(4, 2, {9, 9, 9, 255}))},
                       {kOther, PersistentFile("other", testing_support::EncodedPng(4, 2, {8, 8, 8, 255}))},
                       {kMissing, (engine::DataPaths::PersistentDataPath() / "gone").string()},
                       {kEmpty, PersistentFile("empty", "")},
                       {kPage, PersistentFile("page", "<html>404</html>")},
                       {kBlankPath, " "}};
        Record(data);
        // Every recorded address has to appear in the set, because the start drops the records of
        // images that are no longer listed.
        WriteConfig({{"Promos",
                      {{"All", Promo("All", {kGood, kOther, kMissing, kEmpty, kPage, kBlankPath,
                                             kUnrecorded})}}}});
        StartReady();
        // Removes the lines written by the start, so tests can compare the whole journal.
        Log().Clear();
    }

    // Fills only the high-resolution list. The lists for the other resolutions stay empty, which
    // the test of empty lists depends on.
    static CrossPromo WithImages(std::vector<std::string> images) {
        CrossPromo promo;
        promo.title = "One";
        promo.localImagePath = "Promo/Local";
        promo.hrImages = std::move(images);
        return promo;
    }
};

TEST_F(BriselImageTest, ARecordedImageIsDecodedFromItsFile) {
    const auto image = Brisel::LoadImage(WithImages({kGood}), Resolution::HighResolution, 0);
    ASSERT_TRUE(image.texture);
    EXPECT_FALSE(image.fromResources);
    EXPECT_EQ(image.texture->Width(), 4);
    EXPECT_EQ(image.texture->Pixel(0, 0), (std::array<std::uint8_t, 4>{9, 9, 9, 255}));
    EXPECT_THAT(Journal("Brisel"), IsEmpty());
}

TEST_F(BriselImageTest, AnUnusableImageFallsBackToTheLocalImageWithItsWarning) {
    const auto missing = (engine::DataPaths::PersistentDataPath() / "gone").string();
    struct Row {
        std::vector<std::string> images;
        std::string warning;
        // Tells which of the two helpers builds the expected line. It is set for the one warning
        // here that has the index inserted into its text.
        bool formatted = false;
    };
    for (const Row& row : {
             // Different causes can share a message: a missing record and a blank recorded path
             // both give "imagePath is invalid", and an empty file and a web page both give "File
             // is invalid".
             Row{{}, "imageUrls is empty! Local image will be used instead."},
             Row{{""}, "imageUrl is invalid for index 0. Local image will be used instead.", true},
             Row{{kUnrecorded}, "imagePath is invalid. Local image will be used instead."},
             Row{{kBlankPath}, "imagePath is invalid. Local image will be used instead."},
             Row{{kMissing},
                 "File on \"" + missing + "\" doesn't exist. Local image will be used instead."},
             Row{{kEmpty}, "File is invalid. Local image will be used instead."},
             Row{{kPage}, "File is invalid. Local image will be used instead."},
         }) {
        SCOPED_TRACE(row.warning);
        Log().Clear();
        const auto image = Brisel::LoadImage(WithImages(row.images), Resolution::HighResolution, 0);
        EXPECT_TRUE(image.fromResources);
        ASSERT_TRUE(image.texture);
        // Compares the texture handles, not their pixels, so loading the same resource twice has
        // to give the same texture.
        EXPECT_EQ(image.texture, engine::Texture2D::LoadResource("Promo/Local"));
        EXPECT_THAT(Journal("Brisel"),
                    ElementsAre("W|" + (row.formatted ? Formatted(row.warning) : Plain(row.warning))));
    }
}

TEST_F(BriselImageTest, AnIndexPastTheListPicksARandomImage) {
    std::set<int> shades;
    // Index 5 lies past a list of two, so each round picks at random. If both images are equally
    // likely, 40 rounds miss one of them with a chance of 2 in 2^40, which makes the check for
    // both shades dependable.
    for (int i = 0; i < 40; ++i) {
        Log().Clear();
        const auto image =
            Brisel::LoadImage(WithImages({kGood, kOther}), Resolution::HighResolution, 5);
        ASSERT_TRUE(image.texture);
        EXPECT_FALSE(image.fromResources);
        shades.insert(image.texture->Pixel(0, 0)[0]);
        EXPECT_THAT(Journal("Brisel"),
                    ElementsAre("W|" + Formatted("imageUrls has less elements than 5. Random "
                                                 "index will be used instead.")));
    }
    EXPECT_EQ(shades, (std::set<int>{8, 9}));
}

TEST_F(BriselImageTest, AnEmptyResolutionListUsesTheLocalImage) {
    auto promo = WithImages({kGood});
    // The high-resolution list has an image, but it is not used for the empty medium list; the
    // local image is the only fallback.
    auto image = Brisel::LoadRandomImage(promo, Resolution::MediumResolution);
    EXPECT_TRUE(image.fromResources);
    EXPECT_TRUE(image.texture);
    // With the last fallback gone, the result has no texture and fromResources is false. Callers
    // therefore have to test the texture before using it.
    promo.localImagePath = "";
    image = Brisel::LoadRandomImage(promo, Resolution::LowResolution);
    EXPECT_FALSE(image.texture);
    EXPECT_FALSE(image.fromResources);
    EXPECT_THAT(Journal("Brisel"),
                ElementsAre("W|" + Plain("imageUrls is empty for MediumResolution. Local image "
                                         "will be used instead."),
                            "W|" + Plain("imageUrls is empty for LowResolution. Local image will "
                                         "be used instead."),
                            "E|" + Plain("localImagePath is invalid")));
    // A value outside the enumeration is an error by the caller and throws, unlike missing images,
    // which only log.
    EXPECT_THROW(Brisel::LoadRandomImage(promo, static_cast<Resolution>(7)),
                 std::invalid_argument);
}

TEST_F(BriselTest, AClickOnIosCarriesTheAdvertisingIdentifier) {
    struct Row {
        engine::AdvertisingIdentifierAnswer answer;
        std::string opened;
        std::vector<std::string> errors;
    };
    for (const Row& row : {
             Row{{"6D92078A-8246-4BA4-AE5B-76104861E7DC", true, ""},
                 "https://store.example/one?idfa=6D92078A-8246-4BA4-AE5B-76104861E7DC", {}},
             Row{{"", false, "tracking not authorized"}, "https://store.example/one",
                 {"E|" + Plain("tracking not authorized")}},
         }) {
        SCOPED_TRACE(row.opened);
        // Starts from the current facts and changes the platform alone, so the other values stay
        // as they were.
        auto facts = engine::Application::Facts();
        facts.platform = engine::RuntimePlatform::IPhonePlayer;
        // The reset must also empty the list of opened links, since the second row expects none
        // before its frame has run.
        engine::Application::Reset(facts);
        engine::AdvertisingIdentifier::SetAnswer(row.answer);
        Log().Clear();
        CrossPromo promo;
        promo.clickUrl = "https://store.example/one";
        Brisel::Click(promo);
        // On iOS the link waits for the advertising identifier, so nothing is open when Click
        // returns; the next frame delivers the answer.
        EXPECT_THAT(engine::Application::OpenedUrls(), IsEmpty()) << "the answer comes later";
        Frame();
        // With an identifier the link gains "?idfa=" and the value. Without one the link is opened
        // unchanged, so a refusal of tracking never blocks the click.
        EXPECT_THAT(engine::Application::OpenedUrls(), ElementsAre(row.opened));
        std::vector<std::string> expected{
            "O|" + Plain("Clicked cross promo link: https://store.example/one.")};
        // An error from the identifier request is logged between the click and the opening, so it
        // is inserted in the middle.
        expected.insert(expected.end(), row.errors.begin(), row.errors.end());
        expected.push_back("O|" + Plain("Opening " + row.opened + "..."));
        EXPECT_EQ(Journal("Brisel"), expected);
    }
}

// Needs no fixture, because parsing and writing work on text alone. The cases are arrays of
// unequal length, a missing value array, a key that is not a string, a top-level array and text
// that is not JSON.
TEST(BriselStoredData, MalformedTablesAreRejected) {
    for (const char* text : {R"({"images":{"m_keys":["a"],"m_values":[]}})",
                             R"({"images":{"m_keys":["a"]}})", R"({"images":{"m_keys":[1],"m_values":["x"]}})",
                             R"([1])", "{not json"}) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(BriselModuleData::Parse(text));
    }
    // Blank text is not malformed: it gives empty data, so a caller with nothing stored needs no
    // special case.
    EXPECT_THAT(BriselModuleData::Parse("  ").images, IsEmpty());
    BriselModuleData data;
    data.images = {{"u", "p"}};
    data.videos = {{"v", "q"}};
    // Fixes the exact text, with images before videos, keys before values and no spaces. The type
    // that ToJson writes must also come back unchanged through Parse, since the module stores its
    // records this way.
    EXPECT_EQ(data.ToJson(),
              R"({"images":{"m_keys":["u"],"m_values":["p"]},"videos":{"m_keys":["v"],"m_values":["q"]}})");
    const auto back = BriselModuleData::Parse(data.ToJson());
    EXPECT_EQ(back.images, data.images);
    EXPECT_EQ(back.videos, data.videos);
}

} // namespace
} // namespace services
