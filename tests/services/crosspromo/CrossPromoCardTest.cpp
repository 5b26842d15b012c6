/*
 * Drives promotion cards through a whole scene: a fixture writes the settings, recorded files and
 * local server routes, then starts the module, and MakeCard builds the objects a card needs.
 * Activating a card's root makes it pick a promotion, load its picture or video, show the content
 * and request an impression. The tests follow that path through the widgets, the video player, the
 * log lines of the module and the hits on the server. Settings and recordings must be written
 * before the module starts, and a card must be wired before its root becomes active.
 */
#include "services/crosspromo/CrossPromoCard.h"

#include "engine/application/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/DataPaths.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/video/RenderTexture.h"
#include "engine/video/VideoPlayer.h"
#include "services/crosspromo/CrossPromoImageView.h"
#include "services/crosspromo/CrossPromoVideoView.h"
#include "services/crosspromo/LoadRandomlyByButtonClick.h"
#include "tests/services/crosspromo/BriselFixture.h"
#include "tests/support/EncodedPng.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace services {
namespace {

using engine::Ref;
using engine::SceneObject;
using ::testing::IsEmpty;

/// A card as a scene lays it out: the content (picture and video screen, hidden at first) under
/// the card, the video player beside it so that it can prepare while the content is hidden.
struct CardParts {
    Ref<SceneObject> root;
    Ref<SceneObject> content;
    Ref<CrossPromoCard> card;
    Ref<engine::RawImage> picture;
    // Shows the player's render texture; it lies under the content, so it stays hidden until the
    // card shows.
    Ref<engine::RawImage> screen;
    Ref<engine::VideoPlayer> player;
    Ref<CrossPromoVideoView> video;
    Ref<engine::Text> title;
    Ref<engine::Button> button;
};

// Prepares the videos and server routes shared by the tests below. The module itself is not
// started here, so that each test can choose its settings and can also make a card before the
// start.
class CrossPromoCardTest : public testing_crosspromo::BriselFixture {
protected:
    // The local server does not answer for these two addresses. They serve as keys of the recorded
    // files, so a test that uses them loads from disk.
    static constexpr const char* kImage = "https://cdn.example/q2.png";
    static constexpr const char* kVideo = "https://cdn.example/q2.mp4";

    CrossPromoCardTest() {
        // The sizes and lengths the player reports, by file name. They differ on purpose of
        // telling files apart: a texture 320 wide comes from the recorded video, one 720 wide from
        // the shipped one.
        WriteResource("video/videos", {{"recorded.mp4", {{"length", 2}, {"width", 320}, {"height", 240}}},
                                       {"promo/q2.mp4", {{"length", 2}, {"width", 720}, {"height", 1280}}}});
        std::filesystem::create_directories(engine::DataPaths::StreamingAssetsPath() / "promo");
        // The content is a mere placeholder, since the size and length come from the list above.
        // The file only has to exist under the streaming assets.
        std::ofstream(engine::DataPaths::StreamingAssetsPath() / "promo" / "q2.mp4") << "video";
        Serve({"/video/q2"}, "video");
        server_.Start();
    }

    nlohmann::json Promotion(const std::string& title) {
        return {{"title", title},
                {"clickUrl", "https://store.example/" + title},
                {"impressionUrl", server_.Url("/impression/" + title)},
                {"hrImages", {kImage}}};
    }

    /// Two promotions with the image recorded; `video` joins Quimbly2's fields.
    void StartWithPromotions(const nlohmann::json& video = nlohmann::json::object(),
                             bool useLocalVideoWhileDownloading = true) {
        // The recording has to be in place before StartReady, or the module would start without
        // knowing the files.
        BriselModuleData data;
        data.images = {{kImage, PersistentFile("q2", testing_support::EncodedPng(6, 4, {1, 2, 3, 255}))}};
        data.videos = {{kVideo, PersistentFile("recorded.mp4", "video")}};
        Record(data);
        auto pinned = Promotion("Quimbly2");
        // Replaces or adds top-level fields only. Passing a videoUrl leaves the title, links and
        // images of Quimbly2 as they are, and Quimbly3 never gets a video.
        pinned.update(video);
        WriteResource("Config/BriselConfig",
                      {{"UseLocalVideoWhileDownloading", useLocalVideoWhileDownloading},
                       {"CrossPromoData",
                        {{"PinnedPromoId", "Quimbly2"},
                         {"Promos", {{"Quimbly2", pinned}, {"Quimbly3", Promotion("Quimbly3")}}}}}});
        StartReady();
    }

    // Builds the tree while the root is inactive, because the components act once they become
    // active and would otherwise run with empty references. `setup` gets the fully wired card just
    // before activation, so its choices already count for the first load.
    static CardParts MakeCard(const std::function<void(CrossPromoCard&)>& setup) {
        CardParts parts;
        parts.root = SceneObject::Create("PromoCard");
        parts.root->SetActive(false);
        parts.content = SceneObject::Create("Content", parts.root->GetTransform());
        parts.content->SetActive(false);
        auto pictureObject = SceneObject::Create("Picture", parts.content->GetTransform());
        parts.picture = pictureObject->AddComponent<engine::RawImage>();
        auto image = pictureObject->AddComponent<CrossPromoImageView>();
        image->image = parts.picture;
        parts.screen =
            SceneObject::Create("Screen", parts.content->GetTransform())->AddComponent<engine::RawImage>();
        auto playerObject = SceneObject::Create("Player", parts.root->GetTransform());
        parts.player = playerObject->AddComponent<engine::VideoPlayer>();
        // Otherwise the player could start by itself as soon as the root is active, before the
        // view has given it a video.
        parts.player->SetPlayOnAwake(false);
        parts.video = playerObject->AddComponent<CrossPromoVideoView>();
        parts.video->image = parts.screen;
        parts.video->videoPlayer = parts.player;
        parts.title = parts.root->AddComponent<engine::Text>();
        parts.button = parts.root->AddComponent<engine::Button>();
        parts.card = parts.root->AddComponent<CrossPromoCard>();
        parts.card->content = parts.content;
        parts.card->image = image;
        parts.card->video = parts.video;
        parts.card->titleText = parts.title;
        parts.card->button = parts.button;
        setup(*parts.card);
        parts.root->SetActive(true);
        return parts;
    }

    /// The impressions requested so far, by promotion title.
    int Impressions(const std::string& title) {
        int count = 0;
        for (const auto& line : Lines("Brisel"))
            if (line.starts_with("Sending impression: " + server_.Url("/impression/" + title) + "."))
                ++count;
        return count;
    }

    /// Steps single frames until `done` holds; false when it did not within the frames.
    bool FrameUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) Frame();
        return done();
    }
};

// The card exists before the module starts, so its load has to wait and then run without another
// call from the test.
TEST_F(CrossPromoCardTest, APinnedImageCardShowsOnceTheModuleIsReadyWithOneImpressionPerLoad) {
    auto parts = MakeCard([](CrossPromoCard& card) { card.SetShowPinnedPromo(true); });
    EXPECT_FALSE(parts.content->ActiveSelf()) << "hidden while the module starts";
    StartWithPromotions();
    EXPECT_TRUE(parts.content->ActiveSelf());
    EXPECT_EQ(parts.title->GetText(), "Quimbly2");
    ASSERT_TRUE(parts.picture->GetTexture());
    EXPECT_EQ(parts.picture->GetTexture()->Width(), 6);
    EXPECT_EQ(Impressions("Quimbly2"), 1);

    // Switching the card off unloads its picture. The widget still holds the pointer afterwards,
    // which lets the test look at the destroyed texture.
    parts.root->SetActive(false);
    const auto shown = std::dynamic_pointer_cast<engine::Texture2D>(parts.picture->GetTexture());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->IsDestroyed()) << "a downloaded texture is freed with the card";
    // Each activation is a load of its own, so the impression count goes from 1 to 2.
    parts.root->SetActive(true);
    EXPECT_EQ(Impressions("Quimbly2"), 2);

    parts.button->Clicked().Raise();
    EXPECT_THAT(engine::Application::OpenedUrls(),
                ::testing::ElementsAre("https://store.example/Quimbly2"));
}

TEST_F(CrossPromoCardTest, AMappedCardShowsItsPromotionAndAFailedModuleShowsNothing) {
    StartWithPromotions();
    // Neither pinned nor manual: the mapped name alone selects Quimbly3, although Quimbly2 is
    // pinned in the settings.
    auto mapped = MakeCard([](CrossPromoCard& card) { card.SetPromoMap("Quimbly3"); });
    EXPECT_EQ(mapped.title->GetText(), "Quimbly3");
    EXPECT_TRUE(mapped.content->ActiveSelf());
    // The first card is switched off before the framework is reset, so that it does not take part
    // in the second start.
    mapped.root->SetActive(false);

    ResetFramework();
    WriteResource("Config/BriselConfig", {{"Enabled", false}});
    // A disabled module does not become ready, hence Start and a short run in place of StartReady.
    Start();
    RunFor(0.1f);
    auto hidden = MakeCard([](CrossPromoCard& card) { card.SetShowPinnedPromo(true); });
    EXPECT_FALSE(hidden.content->ActiveSelf());
    EXPECT_TRUE(hidden.title->GetText().empty());
    hidden.button->Clicked().Raise();
    EXPECT_THAT(engine::Application::OpenedUrls(), IsEmpty()) << "no promotion, no link";
}

TEST_F(CrossPromoCardTest, AVideoCardShowsItsContentAndImpressionOnlyOncePrepared) {
    StartWithPromotions({{"videoUrl", kVideo}});
    auto parts = MakeCard([](CrossPromoCard& card) {
        card.SetShowPinnedPromo(true);
        card.SetPlayVideo(true);
    });
    // The promotion is chosen and its title set at once; only the content and the impression wait
    // for the player.
    EXPECT_EQ(parts.title->GetText(), "Quimbly2");
    EXPECT_FALSE(parts.content->ActiveSelf());
    EXPECT_EQ(Impressions("Quimbly2"), 0);

    // Three frames are enough for a recorded file, so a card that waits longer or starts a
    // download fails here.
    ASSERT_TRUE(FrameUntil([&] { return parts.content->ActiveSelf(); }, 3));
    EXPECT_EQ(Impressions("Quimbly2"), 1);
    const auto texture = parts.video->VideoTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 320);
    EXPECT_EQ(texture->Height(), 240);
    // Player and screen share one texture: the player draws into it and the widget shows it.
    EXPECT_EQ(parts.screen->GetTexture(), texture);
    EXPECT_EQ(parts.player->TargetTexture(), texture);
    EXPECT_TRUE(parts.player->IsLooping());
    // Playback is checked a frame after the content appears, not in the same frame.
    Frame();
    EXPECT_TRUE(parts.player->IsPlaying());

    parts.root->SetActive(false);
    EXPECT_FALSE(parts.player->IsPlaying());
}

TEST_F(CrossPromoCardTest, TheShippedVideoPlaysWhileNothingIsRecordedAndNothingDownloads) {
    // Nothing is recorded under this address, so the card has to turn to the local path, which is
    // relative to the streaming assets.
    StartWithPromotions({{"videoUrl", server_.Url("/video/q2.mp4")}, {"localVideoPath", "promo/q2.mp4"}});
    auto parts = MakeCard([](CrossPromoCard& card) {
        card.SetShowPinnedPromo(true);
        card.SetPlayVideo(true);
    });
    ASSERT_TRUE(FrameUntil([&] { return parts.content->ActiveSelf(); }, 3));
    EXPECT_EQ(parts.player->Url(), engine::DataPaths::StreamingAssetsPath().string() + "/promo/q2.mp4");
    EXPECT_EQ(parts.video->VideoTexture()->Height(), 1280);
    // Leaves time for a download to reach the server, which makes the empty hit list meaningful.
    RunFor(0.5f);
    EXPECT_THAT(hits_, IsEmpty());
    // A shipped file does not count as available; that answer concerns the video behind videoUrl.
    EXPECT_FALSE(Brisel::IsVideoAvailable(*parts.card->CurrentPromo()));
}

// One way of having no video to play at once. `video` is merged into the pinned promotion, and the
// test adds the address of the local server.
struct DownloadCase {
    const char* name;
    bool useLocalVideoWhileDownloading;
    nlohmann::json video;
};

class CrossPromoCardDownloadTest : public CrossPromoCardTest,
                                   public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(CrossPromoCardDownloadTest, WithoutAPlayableVideoTheCardDownloadsItAndPlaysItAFrameLater) {
    auto video = GetParam().video;
    // The path has no file extension, so the cases supply one through remoteVideoExtension.
    video["videoUrl"] = server_.Url("/video/q2");
    StartWithPromotions(video, GetParam().useLocalVideoWhileDownloading);
    auto parts = MakeCard([](CrossPromoCard& card) {
        card.SetShowPinnedPromo(true);
        card.SetPlayVideo(true);
    });
    // A copy, so that the checks below do not depend on the card keeping the same promotion
    // object.
    const auto promo = *parts.card->CurrentPromo();
    ASSERT_TRUE(FrameUntil([&] { return Brisel::IsVideoAvailable(promo); }));
    EXPECT_TRUE(parts.player->Url().empty()) << "a further frame passes before it plays";
    // The downloaded file is named at random: the video list learns its name now.
    const auto file = std::filesystem::path(*Brisel::GetVideoPath(promo)).filename().string();
    // Must be written before the next frame runs, as the player needs an entry under this name to
    // prepare the file. The width of 640 is used nowhere else and so proves that the download is
    // what plays.
    WriteResource("video/videos", {{file, {{"length", 1}, {"width", 640}, {"height", 360}}}});
    ASSERT_TRUE(FrameUntil([&] { return parts.content->ActiveSelf(); }, 4));
    EXPECT_EQ(parts.player->Url(), *Brisel::GetVideoPath(promo));
    EXPECT_EQ(parts.video->VideoTexture()->Width(), 640);
    // One request in all: playing the file afterwards does not fetch it again.
    EXPECT_EQ(hits_["/video/q2"], 1);
    EXPECT_EQ(Impressions("Quimbly2"), 1);
}

// The first case allows a shipped video but names none; the second names one but the settings
// forbid it. Both must end in a download.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrossPromoCardDownloadTest,
    ::testing::Values(
        DownloadCase{"NoShippedVideo", true, {{"remoteVideoExtension", ".mp4"}}},
        DownloadCase{"ShippedVideoNotWanted", false,
                     {{"remoteVideoExtension", ".mp4"}, {"localVideoPath", "promo/q2.mp4"}}}),
    [](const ::testing::TestParamInfo<DownloadCase>& param) { return param.param.name; });

// Calls the video view directly, without the card's own load, to control which video follows
// which.
TEST_F(CrossPromoCardTest, ARenderTextureIsReusedForAVideoOfTheSameSizeOnly) {
    StartWithPromotions();
    auto parts = MakeCard([](CrossPromoCard& card) { card.SetShowPinnedPromo(true); });
    CrossPromo recorded;
    recorded.videoUrl = kVideo;
    CrossPromo shipped;
    shipped.localVideoPath = "promo/q2.mp4";

    ASSERT_TRUE(parts.video->LoadVideo(recorded));
    RunFor(0.1f);
    // Holding this pointer also keeps the first texture object alive, so a new one cannot turn up
    // at the same address and pass for it in the comparisons below.
    const auto first = parts.video->VideoTexture();
    ASSERT_TRUE(first);
    parts.video->Stop();
    // Same 320 by 240 video again: stopping does not drop the texture, and the load takes it over.
    ASSERT_TRUE(parts.video->LoadVideo(recorded));
    RunFor(0.1f);
    EXPECT_EQ(parts.video->VideoTexture(), first);
    // No Stop comes before this load. The size changes from 320 by 240 to 720 by 1280, so a new
    // texture is made and the screen must be switched to it.
    ASSERT_TRUE(parts.video->LoadVideo(shipped));
    RunFor(0.1f);
    ASSERT_NE(parts.video->VideoTexture(), first);
    EXPECT_EQ(parts.video->VideoTexture()->Width(), 720);
    EXPECT_EQ(parts.screen->GetTexture(), parts.video->VideoTexture());
}

TEST_F(CrossPromoCardTest, AVideoTheCardCannotPlayIsLoggedOnTheCardsLogger) {
    StartWithPromotions({{"videoUrl", kVideo}});
    // Removed only after the start, so the module still has the recording while the file behind it
    // is gone.
    std::filesystem::remove(engine::DataPaths::PersistentDataPath() / "recorded.mp4");
    auto parts = MakeCard([](CrossPromoCard& card) {
        card.SetShowPinnedPromo(true);
        card.SetPlayVideo(true);
    });
    RunFor(0.2f);
    EXPECT_FALSE(parts.content->ActiveSelf());
    EXPECT_EQ(Impressions("Quimbly2"), 0);
    // The journal is read under the name MakeCard gives the root object, which separates the
    // card's errors from those of the module.
    const auto errors = Journal("PromoCard");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("E|"));
}

// A texture from the app's resources can be shared with other users, so unlike a downloaded one it
// must survive Unload.
TEST_F(CrossPromoCardTest, UnloadKeepsATextureOfTheAppsResources) {
    std::filesystem::create_directories(engine::DataPaths::AssetsPath() / "Promo");
    std::ofstream(engine::DataPaths::AssetsPath() / "Promo" / "Local.png", std::ios::binary)
        << testing_support::EncodedPng(2, 2, {5, 5, 5, 255});
    StartWithPromotions();
    // Nothing is set on the card; the image view is then called by hand.
    auto parts = MakeCard([](CrossPromoCard&) {});
    CrossPromo local;
    local.localImagePath = "Promo/Local";
    ASSERT_TRUE(parts.card->image->LoadImage(local, Resolution::HighResolution));
    parts.card->image->Unload();
    // Loading the same resource again gives the texture the widget holds, which shows that it was
    // neither replaced nor destroyed.
    const auto texture = engine::Texture2D::LoadResource("Promo/Local");
    EXPECT_EQ(parts.picture->GetTexture(), texture);
    EXPECT_FALSE(texture->IsDestroyed());

    // A promotion without any image source makes the load answer false and leaves the picture
    // untouched.
    CrossPromo nothing;
    EXPECT_FALSE(parts.card->image->LoadImage(nothing, Resolution::HighResolution));
    EXPECT_EQ(parts.picture->GetTexture(), texture) << "the widget keeps its texture";
}

// The impressions add up over both cards: 0 while the manual card waits, 1 after its Load, 2 when
// the automatic card becomes active and 3 after its explicit Load.
TEST_F(CrossPromoCardTest, LoadReloadsAManualCardAndAnAutomaticOne) {
    StartWithPromotions();
    auto manual = MakeCard([](CrossPromoCard& card) {
        card.SetShowPinnedPromo(true);
        card.SetLoadManually(true);
    });
    EXPECT_FALSE(manual.content->ActiveSelf());
    EXPECT_EQ(Impressions("Quimbly2"), 0);
    manual.card->Load();
    EXPECT_TRUE(manual.content->ActiveSelf());
    EXPECT_EQ(Impressions("Quimbly2"), 1);

    auto automatic = MakeCard([](CrossPromoCard& card) { card.SetShowPinnedPromo(true); });
    EXPECT_EQ(Impressions("Quimbly2"), 2);
    automatic.card->Load();
    EXPECT_TRUE(automatic.content->ActiveSelf());
    EXPECT_EQ(Impressions("Quimbly2"), 3);
}

TEST_F(CrossPromoCardTest, TheSampleLoadsARandomPromotionOnEachTap) {
    StartWithPromotions();
    auto parts = MakeCard([](CrossPromoCard& card) {
        card.SetShowPinnedPromo(true);
        card.SetLoadManually(true);
    });
    auto buttonObject = SceneObject::Create("Reload");
    // Inactive until the button and card are set, for the same reason as in MakeCard.
    buttonObject->SetActive(false);
    auto button = buttonObject->AddComponent<engine::Button>();
    auto sample = buttonObject->AddComponent<LoadRandomlyByButtonClick>();
    sample->load = button;
    sample->card = parts.card;
    buttonObject->SetActive(true);
    // Activating the sample clears the pinned choice made above and loads a first promotion
    // without a tap.
    EXPECT_FALSE(parts.card->ShowPinnedPromo());
    EXPECT_TRUE(parts.card->PromoMap().empty());
    EXPECT_TRUE(parts.content->ActiveSelf());
    for (int i = 0; i < 3; ++i) button->Clicked().Raise();
    // The choice is random, so only the sum is fixed: one load on activation plus three taps makes
    // 4.
    EXPECT_EQ(Impressions("Quimbly2") + Impressions("Quimbly3"), 4);
    buttonObject->SetActive(false);
    // With the sample switched off a tap must load nothing, so the sum stays at 4.
    button->Clicked().Raise();
    EXPECT_EQ(Impressions("Quimbly2") + Impressions("Quimbly3"), 4);
}

} // namespace
} // namespace services
