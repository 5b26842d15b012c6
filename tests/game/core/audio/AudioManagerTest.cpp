#include "game/core/audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioDepot.h"
#include "game/core/tools/IndexFrame.h"
#include "tests/support/AudioTextRootFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::AudioPlay;
using engine::AudioRecorder;
using engine::AudioSource;
using engine::Ref;
using engine::SceneObject;
using engine::StoredPreferences;
using game::AudioManager;

constexpr const char* kMusicKey = "SETTINGS_MUSIC_AUDIO_SOURCE";
constexpr const char* kLevelKey = "SETTINGS_LEVEL_AUDIO_SOURCE";
constexpr const char* kDoor = "Audios/Levels/door";   // 1 s, level index 0
constexpr const char* kChime = "Audios/Levels/chime"; // 0.25 s, level index 1
constexpr const char* kCoin = "Audios/UI/coin";       // 0.25 s, interface index 0
constexpr const char* kTheme = "Audios/Music/theme";
// A timed play lands in the first frame at or past its time, on the 60 Hz test
// clock.
constexpr double kCueFrameSlack = 1.01 / 60.0;

class AudioManagerTest : public testing_support::AudioTextRootTest {
protected:
    AudioManagerTest() {
        WriteAsset("audio/clips.json", R"({
            "Audios/Levels/door": 1.0,
            "Audios/Levels/chime": 0.25,
            "Audios/UI/coin": 0.25,
            "Audios/Music/theme": 60.0
        })");
        auto object = SceneObject::Create("AudioManager");
        audio = object->AddComponent<AudioManager>();
        for (const char* name : {"Level_0", "Level_1"})
            audio->LevelAudioSources.push_back(MakeSource(name, object));
        for (const char* name : {"Ui_0", "Ui_1"})
            audio->UiAudioSources.push_back(MakeSource(name, object));
        audio->MusicAudioSource = MakeSource("Music", object);
        audio->MusicAudioSource->SetClip(engine::AudioClip::Load(kTheme));
        audio->MusicAudioSource->SetLoop(true);
        depot = SceneObject::Create("AudioDepot", object->GetTransform())
                    ->AddComponent<game::AudioDepot>();
        depot->LevelAudioNames = {"door", "chime", "unknown"};
        depot->UiAudioNames = {"coin"};
        audio->AudioDepot = depot;
        root->AudioManager = audio;
    }

    static Ref<AudioSource> MakeSource(const char* name, const Ref<SceneObject>& parent) {
        auto source =
            SceneObject::Create(name, parent->GetTransform())->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        return source;
    }

    void Initialize() { audio->Initialize(root); }

    const std::vector<AudioPlay>& Plays() { return AudioRecorder::Current().Plays(); }
    /// Forgets the plays so far and measures later ones from now.
    void ResetTimeline() {
        AudioRecorder::Current().Clear();
        origin_ = engine::Time::UnscaledElapsed();
    }
    /// The times at which `clip` started, in seconds since the timeline began.
    std::vector<double> StartsOf(const char* clip) {
        std::vector<double> times;
        for (const auto& play : AudioRecorder::Current().PlaysOf(clip))
            times.push_back(play.unscaledTime - origin_);
        return times;
    }
    static testing::Matcher<std::vector<double>> At(std::vector<double> times) {
        std::vector<testing::Matcher<double>> near;
        for (double t : times) near.push_back(testing::DoubleNear(t, kCueFrameSlack));
        return testing::ElementsAreArray(near);
    }
    const Ref<AudioSource>& Level(int i) { return audio->LevelAudioSources[i]; }
    const Ref<AudioSource>& Ui(int i) { return audio->UiAudioSources[i]; }

    Ref<AudioManager> audio;
    Ref<game::AudioDepot> depot;

private:
    double origin_ = 0;
};

TEST_F(AudioManagerTest, SettingsAreOnOnlyWhenTheStoredValueIsOne) {
    struct Row {
        const char* name;
        std::optional<int> stored;
        bool on;
    };
    const Row rows[] = {
        {"absent", std::nullopt, true}, {"one", 1, true}, {"zero", 0, false}, {"two", 2, false},
        {"negative", -1, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StoredPreferences::DeleteAll();
        if (row.stored) {
            StoredPreferences::SetInt(kMusicKey, *row.stored);
            StoredPreferences::SetInt(kLevelKey, *row.stored);
        }
        EXPECT_EQ(audio->IsMusicAudioSourceEnabled(), row.on);
        EXPECT_EQ(audio->IsLevelAudioSourceEnabled(), row.on);
        Initialize();
        // Initialisation writes the setting back as 1 or 0.
        EXPECT_EQ(StoredPreferences::GetInt(kMusicKey, -9), row.on ? 1 : 0);
        EXPECT_EQ(StoredPreferences::GetInt(kLevelKey, -9), row.on ? 1 : 0);
        EXPECT_EQ(audio->MusicAudioSource->IsPlaying(), row.on);
        EXPECT_EQ(audio->MusicAudioSource->Mute(), !row.on);
        for (const auto& source : audio->LevelAudioSources) EXPECT_EQ(source->Mute(), !row.on);
        for (const auto& source : audio->UiAudioSources) EXPECT_EQ(source->Mute(), !row.on);
    }
}

TEST_F(AudioManagerTest, TheMusicSettingStartsAndStopsTheMusic) {
    Initialize();
    ASSERT_TRUE(audio->MusicAudioSource->IsPlaying());
    audio->SetMusicAudioSourceState(false);
    EXPECT_EQ(StoredPreferences::GetInt(kMusicKey), 0);
    EXPECT_FALSE(audio->IsMusicAudioSourceEnabled());
    EXPECT_FALSE(audio->MusicAudioSource->IsPlaying());
    EXPECT_TRUE(audio->MusicAudioSource->Mute());
    // The level setting leaves the music alone.
    audio->SetLevelAudioSourceState(true);
    EXPECT_TRUE(audio->MusicAudioSource->Mute());
    audio->SetMusicAudioSourceState(true);
    EXPECT_EQ(StoredPreferences::GetInt(kMusicKey), 1);
    EXPECT_TRUE(audio->MusicAudioSource->IsPlaying());
    EXPECT_FALSE(audio->MusicAudioSource->Mute());
    EXPECT_THAT(StartsOf(kTheme), testing::SizeIs(2));
}

TEST_F(AudioManagerTest, LevelSoundOffMutesButLoopsPlayOnAndBecomeAudible) {
    Initialize();
    audio->SetLevelAudioSourceState(false);
    EXPECT_EQ(StoredPreferences::GetInt(kLevelKey), 0);
    EXPECT_FALSE(audio->MusicAudioSource->Mute());
    audio->StartLoopingLevelAudio(1, 0.5f);
    RunFor(0.75f);
    audio->SetLevelAudioSourceState(true);
    RunFor(0.5f);
    const auto plays = AudioRecorder::Current().PlaysOf(kChime);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_TRUE(plays[0].muted);
    EXPECT_TRUE(plays[1].muted);
    EXPECT_FALSE(plays[2].muted);
    audio->PlayOneShotForUI(0);
    EXPECT_FALSE(Plays().back().muted);
}

TEST_F(AudioManagerTest, CuesPlayAfterTheirFrameDelay) {
    Initialize();
    struct Row {
        int frame;
        double seconds;
    };
    const Row rows[] = {{0, 0.0}, {15, 0.5}, {45, 1.5}, {90, 3.0}};
    for (const auto& row : rows) {
        const game::IndexFrame cue(0, row.frame);
        audio->CallAudioPlayFunctionWithDelay(
            cue.Time, [this, index = cue.Index] { audio->PlayLevelAudio(index, false, 0); });
    }
    RunFor(3.5f);
    // A wait of no time still lands in the next frame.
    EXPECT_THAT(StartsOf(kDoor), At({1 / 60.0, 0.5, 1.5, 3.0}));
}

TEST_F(AudioManagerTest, PlayLevelAudioPlaysOnceLoopsOnTheSourceOrRepeatsAtItsInterval) {
    Initialize();
    ResetTimeline(); // without the music's start
    audio->PlayLevelAudio(1, false, 0);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].kind, AudioPlay::Kind::OneShot);
    EXPECT_TRUE(Plays()[0].IsFrom(Level(0)));
    EXPECT_FLOAT_EQ(Plays()[0].volume, AudioManager::kLevelVolume);

    // Source 0 still sounds the chime: the looped door takes source 1 and loops
    // there.
    audio->PlayLevelAudio(0, true, 0);
    EXPECT_EQ(Level(1)->Clip()->Path(), kDoor);
    EXPECT_TRUE(Level(1)->Loop());
    EXPECT_EQ(Plays().back().kind, AudioPlay::Kind::Play);
    RunFor(2.5f);
    EXPECT_TRUE(Level(1)->IsPlaying());

    // Both sources busy: the interval loop falls back to the first source.
    audio->StopAllLevelAudios();
    ResetTimeline();
    audio->PlayLevelAudio(0, false, 0);
    audio->PlayLevelAudio(0, false, 0);
    audio->PlayLevelAudio(1, true, 0.7f);
    EXPECT_EQ(Level(0)->Clip()->Path(), kChime);
    RunFor(1.5f);
    const auto chimes = AudioRecorder::Current().PlaysOf(kChime);
    EXPECT_THAT(StartsOf(kChime), At({0.0, 0.7, 1.4}));
    for (const auto& play : chimes) {
        EXPECT_EQ(play.kind, AudioPlay::Kind::OneShot);
        EXPECT_TRUE(play.IsFrom(Level(0)));
    }
    EXPECT_EQ(audio->_levelIntervalLoopRoutines.size(), 1u);
}

TEST_F(AudioManagerTest, CountedLoopPlaysItsCountOneSpacingApart) {
    Initialize();
    struct Row {
        int count;
        std::vector<double> starts;
    };
    const Row rows[] = {{3, {0.0, 0.5, 1.0}}, {1, {0.0}}, {0, {}}, {-2, {}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        ResetTimeline();
        audio->StartLevelAudioByCounter(0, 0.5f, row.count);
        RunFor(3.f);
        EXPECT_THAT(StartsOf(kDoor), At(row.starts));
        EXPECT_EQ(audio->CounterCurrent, std::max(row.count, 0));
        EXPECT_EQ(audio->CounterMax, row.count);
        EXPECT_FALSE(audio->LoopCoroutine->IsRunning());
    }
}

TEST_F(AudioManagerTest, CountedLoopEndsOneSpacingAfterItsLastPlay) {
    Initialize();
    audio->StartLevelAudioByCounter(1, 0.5f, 2);
    RunFor(0.75f);
    EXPECT_TRUE(audio->LoopCoroutine->IsRunning());
    RunFor(0.35f);
    EXPECT_FALSE(audio->LoopCoroutine->IsRunning());
    // Stopping a loop that already ended is harmless.
    audio->StopLevelAudioLooping();
    EXPECT_FALSE(audio->LoopCoroutine.has_value());
}

TEST_F(AudioManagerTest, FlagLoopPlaysAtOnceUntilStoppedAndLeavesIntervalLoops) {
    Initialize();
    audio->PlayLevelAudio(1, true, 1.f);
    audio->StartLoopingLevelAudio(0, 0.4f);
    EXPECT_TRUE(audio->IsLooping);
    RunFor(1.f);
    audio->StopLevelAudioLooping();
    EXPECT_FALSE(audio->IsLooping);
    EXPECT_FALSE(audio->LoopCoroutine.has_value());
    RunFor(1.1f);
    EXPECT_THAT(StartsOf(kDoor), At({0.0, 0.4, 0.8}));
    EXPECT_THAT(StartsOf(kChime), At({0.0, 1.0, 2.0}));
}

TEST_F(AudioManagerTest, StoppingTheLoopStopsTheNewestAndOlderFlagLoopsEndOnTheFlag) {
    Initialize();
    // Two flag loops: the stop ends the newer; the older ends at its next wake-up on the flag.
    audio->StartLoopingLevelAudio(0, 1.f);
    audio->StartLoopingLevelAudio(1, 1.f);
    RunFor(1.5f);
    audio->StopLevelAudioLooping();
    RunFor(2.f);
    EXPECT_THAT(StartsOf(kDoor), At({0.0, 1.0}));
    EXPECT_THAT(StartsOf(kChime), At({0.0, 1.0}));
}

TEST_F(AudioManagerTest, AFlagLoopAndACountedLoopOverlapAndNeitherSoundsForever) {
    Initialize();
    // A flag loop, then a counted loop in `LoopCoroutine`: the stop ends the counted loop, and
    // the flag loop ends at its next wake-up on the cleared flag, without playing again.
    audio->StartLoopingLevelAudio(0, 0.5f);
    audio->StartLevelAudioByCounter(1, 0.5f, 10);
    RunFor(0.75f);
    audio->StopLevelAudioLooping();
    EXPECT_FALSE(audio->IsLooping);
    RunFor(6.f);
    EXPECT_THAT(StartsOf(kDoor), At({0.0, 0.5}));
    EXPECT_THAT(StartsOf(kChime), At({0.0, 0.5}));

    // A counted loop, then a flag loop in `LoopCoroutine`: the stop ends the flag loop; the
    // counted loop is not stopped and ends at its count.
    ResetTimeline();
    audio->StartLevelAudioByCounter(0, 0.5f, 4);
    audio->StartLoopingLevelAudio(1, 0.5f);
    RunFor(0.75f);
    audio->StopLevelAudioLooping();
    RunFor(6.f);
    EXPECT_THAT(StartsOf(kDoor), At({0.0, 0.5, 1.0, 1.5}));
    EXPECT_THAT(StartsOf(kChime), At({0.0, 0.5}));
    EXPECT_EQ(audio->CounterCurrent, 4);

    // Stopping everything ends the loop in `LoopCoroutine` alike; the older one ends by itself.
    ResetTimeline();
    audio->StartLevelAudioByCounter(0, 0.5f, 3);
    audio->StartLoopingLevelAudio(1, 0.5f);
    RunFor(0.25f);
    audio->StopAllLevelAudios();
    RunFor(3.f);
    EXPECT_THAT(StartsOf(kDoor), At({0.0, 0.5, 1.0}));
    EXPECT_THAT(StartsOf(kChime), At({0.0}));
}

TEST_F(AudioManagerTest, ASecondCountedLoopLeavesTheFirstRunningOnTheSharedCounter) {
    Initialize();
    audio->StartLevelAudioByCounter(0, 0.5f, 4);
    RunFor(0.6f);
    // Not stopped: the first loop (two plays so far) counts on from 0 with the second, up to 2.
    audio->StartLevelAudioByCounter(1, 0.5f, 2);
    RunFor(3.f);
    EXPECT_THAT(StartsOf(kDoor), At({0.0, 0.5, 1.0}));
    EXPECT_THAT(StartsOf(kChime), At({0.6}));
    EXPECT_EQ(audio->CounterCurrent, 3);
    EXPECT_EQ(audio->CounterMax, 2);
}

TEST_F(AudioManagerTest, StopAllStopsSourcesLoopsAndEveryPendingCue) {
    Initialize();
    audio->PlayLevelAudio(0, true, 0);
    audio->PlayLevelAudio(1, true, 0.5f);
    audio->PlayLevelAudio(0, true, 0.3f);
    audio->StartLoopingLevelAudio(1, 0.2f);
    int ran = 0;
    for (float delay : {0.5f, 1.f, 2.f})
        audio->CallAudioPlayFunctionWithDelay(delay, [&ran] { ++ran; });
    audio->PlayOneShotForUI(0);
    RunFor(0.2f);
    const auto before = Plays().size();

    audio->StopAllLevelAudios();
    for (const auto& source : audio->LevelAudioSources) {
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_FALSE(source->Loop());
        EXPECT_FALSE(source->Clip());
    }
    EXPECT_TRUE(audio->_levelIntervalLoopRoutines.empty());
    EXPECT_FALSE(audio->IsLooping);
    EXPECT_FALSE(audio->LoopCoroutine.has_value());
    EXPECT_TRUE(audio->MusicAudioSource->IsPlaying());
    EXPECT_TRUE(Ui(0)->IsPlaying());
    RunFor(3.f);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Plays().size(), before);
    // Stopping again, with nothing left to stop, is harmless.
    audio->StopAllLevelAudios();
    audio->StopIntervalLoopedIdleAudios();
}

TEST_F(AudioManagerTest, IntervalLoopsStopOnlyWithStopAllOrTheirOwnStop) {
    Initialize();
    audio->PlayLevelAudio(0, true, 0.5f);
    audio->PlayLevelAudio(1, true, 0.5f);
    audio->StopLevelAudioLooping();
    RunFor(0.75f);
    EXPECT_EQ(StartsOf(kDoor).size(), 2u);
    EXPECT_EQ(StartsOf(kChime).size(), 2u);
    audio->StopIntervalLoopedIdleAudios();
    RunFor(1.f);
    EXPECT_EQ(StartsOf(kDoor).size(), 2u);
    EXPECT_EQ(StartsOf(kChime).size(), 2u);
}

TEST_F(AudioManagerTest, TheHomePageSilencesLevelSoundAtOnce) {
    Initialize();
    // A level that scheduled its cues and is left before they play.
    int played = 0;
    for (int frame : {30, 60, 120}) {
        audio->CallAudioPlayFunctionWithDelay(game::IndexFrame(0, frame).Time, [&] {
            ++played;
            audio->PlayLevelAudio(0, false, 0);
        });
    }
    audio->StartLoopingLevelAudio(1, 0.3f);
    RunFor(0.5f);
    root->EventManager->ShowHomePage();
    RunFor(5.f);
    EXPECT_EQ(played, 0);
    EXPECT_TRUE(StartsOf(kDoor).empty());
    EXPECT_EQ(StartsOf(kChime).size(), 2u);
    EXPECT_TRUE(audio->MusicAudioSource->IsPlaying());
}

TEST_F(AudioManagerTest, TheNextLevelPanelSilencesLevelSoundOneSecondLater) {
    Initialize();
    int played = 0;
    for (float delay : {0.5f, 1.5f})
        audio->CallAudioPlayFunctionWithDelay(delay, [&played] { ++played; });
    audio->PlayLevelAudio(0, true, 0);
    root->EventManager->ShowNextLevelPanel();
    RunFor(0.9f);
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(Level(0)->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(Level(0)->IsPlaying());
    RunFor(1.f);
    EXPECT_EQ(played, 1);
}

TEST_F(AudioManagerTest, VolumesDropForFullScreenAdsAndComeBackAtTheAfterAdLevel) {
    Ui(0)->SetVolume(0.9f);
    audio->MusicAudioSource->SetVolume(0.7f);
    Initialize();
    EXPECT_FLOAT_EQ(audio->MusicAudioSource->Volume(), 0.7f);
    for (const auto& source : audio->LevelAudioSources)
        EXPECT_FLOAT_EQ(source->Volume(), AudioManager::kLevelVolume);

    struct Step {
        bool on;
        float volume;
    };
    for (Step step : {Step{false, 0.f}, Step{true, 0.2f}}) {
        SCOPED_TRACE(step.on);
        audio->TryToSetMusicAudioSourceState(step.on);
        EXPECT_FLOAT_EQ(audio->MusicAudioSource->Volume(), step.volume);
        for (const auto& source : audio->LevelAudioSources)
            EXPECT_FLOAT_EQ(source->Volume(), step.volume);
        EXPECT_FLOAT_EQ(Ui(0)->Volume(), 0.9f);
    }
    audio->PlayLevelAudio(0, false, 0);
    EXPECT_FLOAT_EQ(Plays().back().volume, AudioManager::kAfterAdVolume);
}

TEST_F(AudioManagerTest, ControlAudioMutesEverySourceWhateverTheSettings) {
    Initialize();
    audio->ControlAudio(true);
    EXPECT_TRUE(audio->MusicAudioSource->Mute());
    for (const auto& source : audio->LevelAudioSources) EXPECT_TRUE(source->Mute());
    for (const auto& source : audio->UiAudioSources) EXPECT_TRUE(source->Mute());
    audio->SetLevelAudioSourceState(false);
    audio->ControlAudio(false);
    EXPECT_FALSE(audio->MusicAudioSource->Mute());
    for (const auto& source : audio->LevelAudioSources) EXPECT_FALSE(source->Mute());
    audio->ControlMusicAudio(true);
    EXPECT_TRUE(audio->MusicAudioSource->Mute());
    EXPECT_FALSE(Level(0)->Mute());
    audio->MusicAudioSource = nullptr;
    audio->ControlMusicAudio(false);
    audio->ControlAudio(true);
    audio->TryToSetMusicAudioSourceState(true);
}

TEST_F(AudioManagerTest, InterfaceSoundsTakeAFreeSourceElseTheFirst) {
    Initialize();
    for (int i = 0; i < 3; ++i) audio->PlayOneShotForUI(0);
    ASSERT_EQ(StartsOf(kCoin).size(), 3u);
    const auto plays = AudioRecorder::Current().PlaysOf(kCoin);
    EXPECT_TRUE(plays[0].IsFrom(Ui(0)));
    EXPECT_TRUE(plays[1].IsFrom(Ui(1)));
    EXPECT_TRUE(plays[2].IsFrom(Ui(0)));
    EXPECT_EQ(Ui(0)->OneShotsSounding(), 2);
}

TEST_F(AudioManagerTest, APositionWithoutAClipPlaysNothingLikeOnePastTheEnd) {
    Initialize();
    depot->LevelAudioNames = {"door", "", "chime"};
    audio->PlayLevelAudio(1, false, 0);
    audio->PlayLevelAudio(1, true, 0.5f);
    EXPECT_EQ(Log().Count("AudioManager: no clip at index 1"), 2);
    EXPECT_EQ(Log().Count("'Audios/Levels/' was not found"), 0) << "no clip is looked up";
    EXPECT_EQ(Plays().size(), 1u); // the music
    EXPECT_TRUE(audio->_levelIntervalLoopRoutines.empty());
    audio->PlayLevelAudio(2, false, 0);
    EXPECT_EQ(Plays().size(), 2u) << "the positions after it keep their clips";
}

TEST_F(AudioManagerTest, UnknownClipsPlaySilentlyAndBadIndicesTouchNothing) {
    Initialize();
    audio->PlayLevelAudio(0, true, 0);
    audio->PlayLevelAudio(2, false, 0); // listed, but no such clip
    audio->PlayLevelAudioByName("missing");
    EXPECT_EQ(Log().Count("'Audios/Levels/unknown' was not found"), 1);
    EXPECT_EQ(Log().Count("'Audios/Levels/missing' was not found"), 1);
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        audio->PlayLevelAudio(index, true, 0.5f);
        audio->PlayOneShotForUI(index);
    }
    EXPECT_EQ(Log().Count("AudioManager: no clip at index"), 4);
    EXPECT_EQ(Plays().size(), 2u); // the music and the looped door
    EXPECT_EQ(Level(0)->Clip()->Path(), kDoor);
    EXPECT_TRUE(audio->_levelIntervalLoopRoutines.empty());
}

TEST_F(AudioManagerTest, PlayByNamePlaysTheLevelClipOnce) {
    Initialize();
    audio->PlayLevelAudioByName("chime");
    ASSERT_EQ(StartsOf(kChime).size(), 1u);
    EXPECT_EQ(Plays().back().kind, AudioPlay::Kind::OneShot);
}

TEST_F(AudioManagerTest, NothingRunsOnceTheManagerIsDestroyed) {
    Initialize();
    int ran = 0;
    audio->CallAudioPlayFunctionWithDelay(0.5f, [&ran] { ++ran; });
    audio->StartLoopingLevelAudio(0, 0.25f);
    root->EventManager->ShowNextLevelPanel();
    engine::Destroy(audio->GetSceneObject());
    Frame();
    EXPECT_EQ(root->EventManager->OnShowNextLevelPanel.Count(), 0u);
    EXPECT_EQ(root->EventManager->OnShowHomePagePanel.Count(), 0u);
    root->EventManager->ShowHomePage();
    RunFor(2.f);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(StartsOf(kDoor).size(), 1u);
}

TEST_F(AudioManagerTest, AudioDepotListsTheLevelSoundFolder) {
    const auto folder = testing_support::MakeTemporaryDirectory("quimbly-level-sounds");
    for (const char* file :
         {"b_door.mp3", "a_pop.v2.mp3", "a_pop.v2.mp3.meta", "notes.txt", "chime.mp3", "chime.wav"})
        std::ofstream(folder / file) << "x";
    depot->LoadAllAudios(folder);
    EXPECT_THAT(depot->LevelAudioNames,
                testing::ElementsAre("door", "chime", "unknown", "a_pop", "b_door"));
    EXPECT_EQ(Log().Count("Load all audios"), 1);
    EXPECT_EQ(Log().Count("file: "), 3);
    EXPECT_EQ(Log().Count("file: " + (folder / "b_door.mp3").string()), 1);
    std::filesystem::remove_all(folder);

    depot->LoadAllAudios(folder); // gone: nothing more
    EXPECT_EQ(depot->LevelAudioNames.size(), 5u);
}

} // namespace
