#include "engine/audio/AudioSource.h"

#include "engine/assets/AssetInstantiator.h"
#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/DataPaths.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using engine::AudioClip;
using engine::AudioPlay;
using engine::AudioRecorder;
using engine::AudioSource;
using engine::Ref;
using engine::SceneObject;

constexpr const char* kDoor = "Audios/Levels/door_open"; // 1 s
constexpr const char* kChime = "Audios/Levels/chime";    // 0.5 s

class AudioTest : public testing_support::EngineTest {
protected:
    AudioTest() : assets_(testing_support::MakeTemporaryDirectory("quimbly-audio")) {
        engine::DataPaths::Configure(DataDirectory(), assets_);
        engine::Resources::ClearCache();
        WriteManifest(R"({
            "Audios/Levels/door_open": 1.0,
            "Audios/Levels/chime": 0.5,
            "Audios/UI/click": 0.25,
            "Audios/Levels/silent": 0,
            "Audios/Levels/broken": "long"
        })");
    }
    ~AudioTest() override {
        engine::Resources::ClearCache();
        std::filesystem::remove_all(assets_);
    }

    void WriteManifest(const std::string& text) {
        std::filesystem::create_directories(assets_ / "audio");
        std::ofstream(assets_ / "audio" / "clips.json") << text;
    }

    Ref<AudioSource> MakeSource(const char* name = "speaker") {
        auto source = SceneObject::Create(name)->AddComponent<AudioSource>();
        return source;
    }
    Ref<AudioSource> SourceWith(const char* clip, bool loop = false) {
        auto source = MakeSource();
        source->SetClip(AudioClip::Load(clip));
        source->SetLoop(loop);
        return source;
    }
    const std::vector<AudioPlay>& Plays() { return AudioRecorder::Current().Plays(); }

    std::filesystem::path assets_;
};

TEST_F(AudioTest, ClipsComeFromTheManifestWithTheirLengths) {
    auto door = AudioClip::Load(kDoor);
    ASSERT_TRUE(door);
    EXPECT_EQ(door->Path(), kDoor);
    EXPECT_DOUBLE_EQ(door->Length(), 1.0);
    EXPECT_EQ(AudioClip::Load(kDoor), door);
    EXPECT_DOUBLE_EQ(AudioClip::Load("Audios/UI/click")->Length(), 0.25);

    // Entries without a positive length are left out with an error naming them.
    for (const char* bad : {"Audios/Levels/silent", "Audios/Levels/broken"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AudioClip::Load(bad));
        EXPECT_EQ(Log().Count(std::string("gives '") + bad + "' no positive length"), 1);
    }
}

TEST_F(AudioTest, AMissingClipWarnsOnceAndPlaysNothing) {
    EXPECT_FALSE(AudioClip::Load("Audios/Levels/nothing"));
    EXPECT_FALSE(AudioClip::Load("Audios/Levels/nothing"));
    EXPECT_EQ(Log().Count("Audio clip 'Audios/Levels/nothing' was not found"), 1);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Warning), 1);

    auto source = SourceWith("Audios/Levels/nothing");
    source->Play();
    source->PlayOneShot(AudioClip::Load("Audios/Levels/nothing"));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(Log().Count(engine::LogSeverity::Warning), 1);
}

TEST_F(AudioTest, AMissingManifestLeavesEveryClipMissing) {
    std::filesystem::remove(assets_ / "audio" / "clips.json");
    EXPECT_FALSE(AudioClip::Load(kDoor));
    EXPECT_EQ(Log().Count("No audio clip manifest at 'audio/clips'"), 1);
}

TEST_F(AudioTest, TheClipPlaysForItsLengthOrLoops) {
    struct Case {
        const char* name;
        bool loop;
        float seconds;
        bool playing;
        double time;
    };
    const Case cases[] = {
        {"half way through", false, 0.5f, true, 0.5},
        {"at its length", false, 1.f, false, 0.0},
        {"past its length", false, 1.5f, false, 0.0},
        {"looped past its length", true, 2.25f, true, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = SourceWith(kDoor, c.loop);
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        RunFor(c.seconds);
        EXPECT_EQ(source->IsPlaying(), c.playing);
        EXPECT_NEAR(source->Time(), c.time, 1e-4);
    }
}

TEST_F(AudioTest, SoundRunsOnUnscaledTime) {
    engine::Time::SetScale(0.5f);
    RunFor(1.f);
    auto source = SourceWith(kDoor);
    source->Play();
    RunFor(1.f);
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_NEAR(Plays()[0].unscaledTime, 1.0, 1e-4);
    EXPECT_NEAR(Plays()[0].scaledTime, 0.5, 1e-4);
}

TEST_F(AudioTest, OneShotsAreCountedWhileTheySound) {
    auto source = SourceWith(kDoor);
    source->PlayOneShot(AudioClip::Load(kChime));
    RunFor(0.25f);
    source->PlayOneShot(AudioClip::Load(kChime));
    struct Step {
        float seconds;
        int sounding;
    };
    // From 0.25 s: the first chime ends at 0.5 s, the second at 0.75 s.
    for (Step step : {Step{0.1f, 2}, Step{0.2f, 1}, Step{0.25f, 0}}) {
        RunFor(step.seconds);
        SCOPED_TRACE(engine::Time::UnscaledElapsed());
        EXPECT_EQ(source->OneShotsSounding(), step.sounding);
        EXPECT_EQ(source->IsPlaying(), step.sounding > 0);
    }
    // One-shots sound over the clip and outlive it.
    source->Play();
    RunFor(0.75f);
    source->PlayOneShot(AudioClip::Load(kChime));
    RunFor(0.4f);
    EXPECT_EQ(source->Time(), 0.0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->OneShotsSounding(), 1);
}

TEST_F(AudioTest, TheRecordKeepsSourceVolumeMuteAndTime) {
    auto source = SourceWith(kDoor, true);
    source->SetVolume(0.8f);
    source->SetMute(true);
    std::vector<std::string> seen;
    AudioRecorder::Current().Played().Subscribe(
        [&](const AudioPlay& play) { seen.push_back(play.clip); });
    RunFor(0.5f);
    source->Play();
    source->PlayOneShot(AudioClip::Load(kChime), 0.5f);
    source->SetMute(false);
    source->PlayOneShot(AudioClip::Load(kChime), 3.f);

    ASSERT_EQ(Plays().size(), 3u);
    const auto& clip = Plays()[0];
    EXPECT_EQ(clip.kind, AudioPlay::Kind::Play);
    EXPECT_EQ(clip.clip, kDoor);
    EXPECT_EQ(clip.sourceName, "speaker");
    EXPECT_TRUE(clip.IsFrom(source));
    EXPECT_FALSE(clip.IsFrom(MakeSource()));
    EXPECT_NEAR(clip.unscaledTime, 0.5, 1e-4);
    EXPECT_FLOAT_EQ(clip.volume, 0.8f);
    EXPECT_TRUE(clip.muted);
    EXPECT_TRUE(clip.loop);
    const auto& quiet = Plays()[1];
    EXPECT_EQ(quiet.kind, AudioPlay::Kind::OneShot);
    EXPECT_FLOAT_EQ(quiet.volume, 0.4f);
    EXPECT_TRUE(quiet.muted);
    EXPECT_FALSE(quiet.loop);
    // The volume scale is clamped to 1.
    EXPECT_FLOAT_EQ(Plays()[2].volume, 0.8f);
    EXPECT_FALSE(Plays()[2].muted);
    EXPECT_THAT(seen, testing::ElementsAre(kDoor, kChime, kChime));
    EXPECT_EQ(AudioRecorder::Current().PlaysOf(kChime).size(), 2u);

    for (auto [set, read] : {std::pair{2.f, 1.f}, {-1.f, 0.f}, {0.3f, 0.3f}}) {
        source->SetVolume(set);
        EXPECT_FLOAT_EQ(source->Volume(), read);
    }
}

TEST_F(AudioTest, StopSilencesTheClipAndEveryOneShot) {
    auto source = SourceWith(kDoor, true);
    source->Play();
    source->PlayOneShot(AudioClip::Load(kChime));
    RunFor(0.1f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->OneShotsSounding(), 0);
    EXPECT_EQ(source->Time(), 0.0);
    RunFor(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    // A new clip stops the old one; one-shots sound on.
    source->Play();
    source->PlayOneShot(AudioClip::Load(kChime));
    source->SetClip(AudioClip::Load(kChime));
    EXPECT_EQ(source->Time(), 0.0);
    EXPECT_EQ(source->OneShotsSounding(), 1);
}

TEST_F(AudioTest, PauseHoldsEverySoundUntilResumed) {
    auto source = SourceWith(kDoor);
    source->Play();
    source->PlayOneShot(AudioClip::Load(kChime));
    RunFor(0.4f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    RunFor(2.f);
    EXPECT_NEAR(source->Time(), 0.4, 1e-4);
    EXPECT_EQ(source->OneShotsSounding(), 1);
    source->Play(); // Resumes, does not restart.
    EXPECT_EQ(Plays().size(), 2u);
    RunFor(0.2f);
    EXPECT_EQ(source->OneShotsSounding(), 0);
    EXPECT_NEAR(source->Time(), 0.6, 1e-4);
    RunFor(0.4f);
    EXPECT_FALSE(source->IsPlaying());

    // Pausing a silent source holds nothing: a later play starts afresh.
    source->Pause();
    EXPECT_FALSE(source->IsPaused());
}

TEST_F(AudioTest, TurningLoopOffLetsTheCurrentPassFinish) {
    auto source = SourceWith(kChime, true);
    source->Play();
    RunFor(1.2f);
    source->SetLoop(false);
    RunFor(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.45, 1e-4);
    RunFor(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    // An ended clip is not revived by looping again.
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AssetSourcesBindTheirFieldsAndPlayOnAwake) {
    auto tree = nlohmann::json::parse(R"({
        "name": "Music",
        "components": [
            {"type": "AudioSource", "fields": {"clip": "Audios/Levels/door_open", "loop": true,
                                               "mute": true, "volume": 0.5, "playOnAwake": true}},
            {"type": "AudioSource", "fields": {"clip": "Audios/Levels/unknown",
                                               "playOnAwake": true}},
            {"type": "AudioSource", "fields": {"clip": null, "playOnAwake": false}}
        ]
    })");
    auto result = engine::AssetInstantiator::Instantiate(tree, "music");
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(result.errors);
    auto sources = result.root->GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_TRUE(sources[0]->Loop());
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.5f);
    EXPECT_FALSE(sources[1]->Clip());
    EXPECT_FALSE(sources[1]->IsPlaying());
    EXPECT_FALSE(sources[2]->PlayOnAwake());
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_TRUE(Plays()[0].muted);
    EXPECT_EQ(Plays()[0].sourceName, "Music");

    auto bad = nlohmann::json::parse(
        R"({"name": "Bad", "components": [{"type": "AudioSource", "fields": {"clip": 3}}]})");
    EXPECT_FALSE(engine::AssetInstantiator::Instantiate(bad, "bad").Ok());

    // A copy keeps the clip.
    auto copy = engine::Clone(result.root);
    EXPECT_EQ(copy->GetComponent<AudioSource>()->Clip(), sources[0]->Clip());
}

TEST_F(AudioTest, DisablingStopsAndADisabledSourceDoesNotPlay) {
    auto source = SourceWith(kDoor, true);
    source->Play();
    source->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->PlayOneShot(AudioClip::Load(kChime));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Log().Count("Cannot play the disabled audio source on 'speaker'"), 2);
    EXPECT_EQ(Plays().size(), 1u);

    // Enabling plays on awake again, once.
    source->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Plays().size(), 2u);

    engine::Destroy(source->GetSceneObject());
    Frame();
    source->Play();
    EXPECT_EQ(Log().Count("has been destroyed but is still accessed (Play)"), 1);
}

} // namespace
