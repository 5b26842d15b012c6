#include "engine/video/VideoPlayer.h"

#include "engine/assets/AssetInstantiator.h"
#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/DataPaths.h"
#include "engine/time/Time.h"
#include "engine/video/RenderTexture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProbeComponent.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using engine::Ref;
using engine::RenderTexture;
using engine::SceneObject;
using engine::VideoPlayer;
using testing::ElementsAre;

constexpr const char* kPromo = "promo/quimbly2.mp4"; // 2 s, 720 x 1280

class VideoTest : public testing_support::EngineTest {
protected:
    VideoTest() : assets_(testing_support::MakeTemporaryDirectory("quimbly-video")) {
        engine::DataPaths::Configure(DataDirectory(), assets_);
        engine::Resources::ClearCache();
        Write(assets_ / "video" / "videos.json", R"({
            "promo/quimbly2.mp4": {"length": 2, "width": 720, "height": 1280},
            "https://cdn.example.com/q2.mp4": {"length": 3, "width": 640, "height": 360},
            "downloaded.mp4": {"length": 1.5, "width": 320, "height": 240},
            "broken.mp4": {"length": 0, "width": 320, "height": 240},
            "half.mp4": {"length": 1, "width": 320.5, "height": 240}
        })");
        for (const char* file : {kPromo, "unlisted.mp4", "broken.mp4"})
            Write(engine::DataPaths::StreamingAssetsPath() / file, "video");
        Write(DataDirectory() / "media" / "downloaded.mp4", "video");
    }
    ~VideoTest() override {
        engine::Resources::ClearCache();
        std::filesystem::remove_all(assets_);
    }

    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// A player that journals its events with the unscaled time they came at.
    Ref<VideoPlayer> MakePlayer(const std::string& url) {
        auto player = SceneObject::Create("video")->AddComponent<VideoPlayer>();
        player->SetPlayOnAwake(false);
        player->SetUrl(url);
        player->PrepareCompleted().Subscribe([this] { Note("prepared"); });
        player->ErrorReceived().Subscribe(
            [this](const std::string& message) { Note("error"), errors.push_back(message); });
        player->LoopPointReached().Subscribe([this] { Note("loop point"); });
        player->Finished().Subscribe([this] { Note("finished"); });
        return player;
    }
    void Note(const std::string& what) {
        events.push_back(what);
        eventTimes.push_back(engine::Time::UnscaledElapsed());
    }

    std::filesystem::path assets_;
    std::vector<std::string> events;
    std::vector<float> eventTimes;
    std::vector<std::string> errors;
};

TEST_F(VideoTest, PreparesNextFramePlaysForItsLengthAndFinishes) {
    auto player = MakePlayer(kPromo);
    auto texture = RenderTexture::Create({.name = "promo", .width = 720, .height = 1280});
    player->SetTargetTexture(texture);
    player->Prepare();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_EQ(player->Width(), 0);
    Frame();
    EXPECT_THAT(events, ElementsAre("prepared"));
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Width(), 720);
    EXPECT_EQ(player->Height(), 1280);
    EXPECT_DOUBLE_EQ(player->Length(), 2.0);

    float started = engine::Time::UnscaledElapsed();
    player->Play();
    RunFor(1.f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->Time(), 1.0, 1e-4);
    EXPECT_GT(texture->FramesDrawn(), 50u);
    EXPECT_EQ(texture->LastSource(), kPromo);
    RunFor(1.5f);
    EXPECT_THAT(events, ElementsAre("prepared", "loop point", "finished"));
    EXPECT_NEAR(eventTimes[2] - started, 2.0, 1.f / 60);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_EQ(player->Time(), 0.0);

    // A prepared player plays again at once.
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(VideoTest, PreparingTakesAFrameEvenWhenAskedEarlierInOne) {
    auto asker = SceneObject::Create("asker")->AddComponent<testing_support::ProbeComponent>(
        "asker", nullptr);
    auto player = MakePlayer(kPromo);
    asker->onFrame = [&] {
        if (asker->frames == 1) player->Prepare();
    };
    Frame();
    EXPECT_TRUE(events.empty());
    Frame();
    EXPECT_THAT(events, ElementsAre("prepared"));
}

TEST_F(VideoTest, SourcesAreFilesOrUrlsListedInTheManifest) {
    auto streaming = engine::DataPaths::StreamingAssetsPath();
    struct Case {
        std::string url;
        int width; ///< 0 when preparing fails.
        std::string error;
    };
    const Case cases[] = {
        {kPromo, 720, ""},
        {"file://" + (streaming / kPromo).string(), 720, ""},
        {"https://cdn.example.com/q2.mp4", 640, ""},
        {(DataDirectory() / "media" / "downloaded.mp4").string(), 320, ""},
        {"https://cdn.example.com/other.mp4", 0, "there is no network"},
        {"missing.mp4", 0, "Cannot read the video file"},
        {"unlisted.mp4", 0, "'unlisted.mp4' is not listed in the video manifest"},
        {"broken.mp4", 0, "'broken.mp4' is not listed"},
        {"", 0, "No video source is set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        events.clear();
        errors.clear();
        auto player = MakePlayer(c.url);
        player->Play();
        Frame();
        if (c.width > 0) {
            EXPECT_THAT(events, ElementsAre("prepared"));
            EXPECT_EQ(player->Width(), c.width);
            EXPECT_TRUE(player->IsPlaying());
        } else {
            EXPECT_THAT(events, ElementsAre("error"));
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_THAT(errors[0], testing::HasSubstr(c.error));
            EXPECT_EQ(Log().Count(errors[0]), 1);
            EXPECT_FALSE(player->IsPrepared());
            EXPECT_FALSE(player->IsPlaying());
            Frame();
            EXPECT_EQ(events.size(), 1u);
        }
    }
    // Entries without a positive length and whole-pixel size are left out, with an error.
    EXPECT_EQ(Log().Count("gives 'broken.mp4' no positive length"), 1);
    EXPECT_EQ(Log().Count("gives 'half.mp4' no positive length"), 1);
}

TEST_F(VideoTest, ALoopingVideoRaisesLoopPointsAndPlaysOn) {
    auto player = MakePlayer(kPromo);
    player->SetLooping(true);
    player->Play();
    Frame();
    RunFor(5.f);
    EXPECT_THAT(events, ElementsAre("prepared", "loop point", "loop point"));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->Time(), 1.0, 1.f / 30);

    // Looping off: the current pass is the last.
    player->SetLooping(false);
    RunFor(1.1f);
    EXPECT_THAT(events,
                ElementsAre("prepared", "loop point", "loop point", "loop point", "finished"));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoTest, StoppingCancelsPreparingAndPlaying) {
    auto player = MakePlayer(kPromo);
    player->Play();
    player->Stop();
    RunFor(0.5f);
    EXPECT_TRUE(events.empty());

    // A prepared handler that stops the player keeps it from starting.
    auto token = player->PrepareCompleted().Subscribe([&] { player->Stop(); });
    player->Play();
    Frame();
    EXPECT_THAT(events, ElementsAre("prepared"));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
    player->PrepareCompleted().Unsubscribe(token);

    player->Play();
    Frame();
    player->Stop();
    EXPECT_FALSE(player->IsPrepared());
    RunFor(3.f);
    EXPECT_THAT(events, ElementsAre("prepared", "prepared"));

    // A new source drops the preparation; so does disabling.
    player->Play();
    Frame();
    player->SetUrl("https://cdn.example.com/q2.mp4");
    EXPECT_FALSE(player->IsPrepared());
    player->Play();
    Frame();
    EXPECT_EQ(player->Width(), 640);
    player->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(player->IsPrepared());
    player->Prepare();
    EXPECT_EQ(Log().Count("Cannot play the disabled video player on 'video'"), 1);
}

TEST_F(VideoTest, AnAssetPlayerBindsItsFieldsAndPlaysOnAwake) {
    auto tree = nlohmann::json::parse(R"({
        "name": "Card",
        "components": [{"type": "VideoPlayer",
                        "fields": {"url": "promo/quimbly2.mp4", "isLooping": true,
                                   "playOnAwake": true}}]
    })");
    auto result = engine::AssetInstantiator::Instantiate(tree, "card");
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(result.errors);
    auto player = result.root->GetComponent<VideoPlayer>();
    EXPECT_EQ(player->Url(), kPromo);
    EXPECT_TRUE(player->IsLooping());
    Frame();
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(VideoTest, DirectAudioVolumesAreKeptPerTrack) {
    auto player = MakePlayer(kPromo);
    player->SetDirectAudioVolume(0, 0.3f);
    player->SetDirectAudioVolume(2, 1.5f);
    struct Case {
        int track;
        float volume;
    };
    for (Case c : {Case{0, 0.3f}, Case{1, 1.f}, Case{2, 1.f}, Case{5, 1.f}}) {
        SCOPED_TRACE(c.track);
        EXPECT_FLOAT_EQ(player->DirectAudioVolume(c.track), c.volume);
    }
    player->SetDirectAudioVolume(0, -1.f);
    EXPECT_FLOAT_EQ(player->DirectAudioVolume(0), 0.f);
}

} // namespace
