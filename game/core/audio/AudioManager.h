#pragma once

#include "engine/routine/Routine.h"
#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace game {

class AudioDepot;

/// Plays every sound of the game scene: one music source, a pool of level-sound sources that
/// level scripts drive through timed cues, and a pool of interface-sound sources.
///
/// It owns the two stored sound settings (int 1 = on, default on): "SETTINGS_MUSIC_AUDIO_SOURCE"
/// governs the music source, "SETTINGS_LEVEL_AUDIO_SOURCE" every level and interface source.
/// Level clips load from "Audios/Levels/<name>", interface clips from "Audios/UI/<name>", at
/// each play; a name the clip list does not know plays silently.
///
/// Level sound stops 1 s after the next-level panel opens and at once when the home page
/// opens; the music and interface sources are left alone. Every routine here (interval loops,
/// the flag and counted loops, delayed calls) belongs to this component and ends with it.
class AudioManager : public CustomBehaviour {
public:
    /// Volume of the level sources from initialisation until the first full-screen ad.
    static constexpr float kLevelVolume = 0.4f;
    /// Volume of the music and level sources after a full-screen ad closed.
    static constexpr float kAfterAdVolume = 0.2f;

    /// Applies the stored settings, initialises the depot, listens to the hub and sets the level
    /// sources to `kLevelVolume`.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;

    /// The stored music setting is 1.
    bool IsMusicAudioSourceEnabled() const;
    /// Stores 1 or 0; the source is left as it is.
    void SetIsMusicAudioSourceEnabled(bool isEnabled);
    /// The stored level-sound setting is 1.
    bool IsLevelAudioSourceEnabled() const;
    void SetIsLevelAudioSourceEnabled(bool isEnabled);

    /// Stores the music setting, mutes the music source unless it is on, then starts the music
    /// when on and stops it otherwise.
    void SetMusicAudioSourceState(bool isOn);
    /// Stores the level-sound setting and mutes every level and interface source unless it is
    /// on. Nothing stops: loops play on silently and become audible when it is turned on again.
    void SetLevelAudioSourceState(bool isOn);
    /// Mutes or unmutes the music source and every interface and level source, whatever the
    /// settings say.
    void ControlAudio(bool isMuted);
    /// Mutes or unmutes the music source when there is one.
    void ControlMusicAudio(bool isMuted);
    /// The ad policy's switch around full-screen ads: the music and level sources go to volume
    /// `kAfterAdVolume` when on, 0 otherwise.
    void TryToSetMusicAudioSourceState(bool isOn);

    /// Plays the level clip at `index` of the depot's list on a level source. Not looped: once,
    /// over whatever the source plays. Looped with `interval` of 0 or less: the source loops the
    /// clip. Looped with a positive `interval` (seconds, start to start): one play every
    /// interval until `StopAllLevelAudios` or `StopIntervalLoopedIdleAudios`.
    void PlayLevelAudio(int index, bool isLooped, float interval);
    /// Plays "Audios/Levels/<name>" once on a level source.
    void PlayLevelAudioByName(const std::string& name);
    /// Plays the clip at once and then every `spacing` seconds while `IsLooping` holds; the new
    /// loop becomes `LoopCoroutine`.
    void StartLoopingLevelAudio(int index, float spacing);
    /// Plays the clip `count` times, `spacing` seconds apart (none when `count` is 0 or less);
    /// the loop ends one spacing after the last play and becomes `LoopCoroutine`. A counted loop
    /// still running is not stopped: it shares `CounterCurrent`, which starts again from 0, and
    /// `CounterMax`, so it ends with the count.
    void StartLevelAudioByCounter(int index, float spacing, int count);
    /// Clears `IsLooping` and stops the loop in `LoopCoroutine`. An older flag loop ends at its
    /// next wake-up on the cleared flag, an older counted loop at its count, so nothing sounds
    /// forever.
    void StopLevelAudioLooping();
    /// Stops every level source (loop flag and clip cleared), the interval loops, the loop in
    /// `LoopCoroutine` (clearing `IsLooping`), and cancels every delayed call that has not run
    /// yet.
    void StopAllLevelAudios();
    /// Stops the interval loops only.
    void StopIntervalLoopedIdleAudios();
    /// `StopAllLevelAudios` one second later (fire-and-forget).
    void StopAllLevelAudiosDelayed();

    /// Runs `action` (when set) after `delay` seconds of game time, unless `StopAllLevelAudios`
    /// cancels it first. Level cues are scheduled through it.
    void CallAudioPlayFunctionWithDelay(float delay, Action action);
    /// Plays the interface clip at `index` once, on the first interface source that is not
    /// playing (the first source when all are).
    void PlayOneShotForUI(int index);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("LevelAudioSources", &AudioManager::LevelAudioSources)
            .Add("UiAudioSources", &AudioManager::UiAudioSources)
            .Add("MusicAudioSource", &AudioManager::MusicAudioSource)
            .Add("AudioDepot", &AudioManager::AudioDepot);
    }

    /// The level-sound pool.
    std::vector<engine::Ref<engine::AudioSource>> LevelAudioSources;
    /// The interface-sound pool.
    std::vector<engine::Ref<engine::AudioSource>> UiAudioSources;
    /// Its clip, looping and volume are scene values.
    engine::Ref<engine::AudioSource> MusicAudioSource;
    engine::Ref<game::AudioDepot> AudioDepot;
    /// Every interval loop started by `PlayLevelAudio` and not stopped since.
    std::vector<engine::RoutineHandle> _levelIntervalLoopRoutines;
    /// The newest flag loop or counted loop.
    std::optional<engine::RoutineHandle> LoopCoroutine;
    /// The newest delayed call.
    engine::RoutineHandle delayedCall;
    /// Keeps the flag loops going.
    bool IsLooping = false;
    /// Seconds between the plays of the counted loop.
    float DurationForCounter = 0;
    /// Plays done and plays wanted in the counted loop.
    int CounterCurrent = 0;
    int CounterMax = 0;

protected:
    void OnDestroy() override;

private:
    /// The name at `index` of `names`; null, with an error naming `folder`, when the index lies
    /// outside the list.
    static const std::string* NameAt(const std::vector<std::string>& names, int index,
                                     const char* folder);
    /// The first source of `pool` that is not playing, else the first; null for an empty pool.
    static engine::Ref<engine::AudioSource>
    ChooseSource(const std::vector<engine::Ref<engine::AudioSource>>& pool);
    const std::vector<std::string>& LevelNames() const;
    /// Clears `IsLooping`, stops the loop in `LoopCoroutine` and clears it.
    void StopLoops();

    engine::Routine IntervalLoop(engine::Ref<engine::AudioSource> source,
                                 std::shared_ptr<const engine::AudioClip> clip, float interval);
    engine::Routine FlagLoop(int index, float spacing);
    engine::Routine CounterLoop(int index);
    engine::Routine DelayedCall(float delay, Action action);

    /// Delayed calls that have not run yet.
    std::vector<engine::RoutineHandle> pendingCalls_;
    engine::ScopedSubscription nextLevelPanelSubscription_;
    engine::ScopedSubscription homePageSubscription_;
};

} // namespace game
