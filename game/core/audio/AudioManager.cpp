#include "game/core/audio/AudioManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/EngineLog.h"
#include "engine/routine/Waits.h"
#include "engine/storage/StoredPreferences.h"
#include "game/core/EventManager.h"
#include "game/core/audio/AudioDepot.h"
#include "game/services/settings/Settings_FV.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(AudioManager);

namespace {

const std::string kMusicSetting =
    Settings_FV::GetSettingName(SettingsType::SETTINGS_MUSIC_AUDIO_SOURCE);
const std::string kLevelSetting =
    Settings_FV::GetSettingName(SettingsType::SETTINGS_LEVEL_AUDIO_SOURCE);
constexpr const char* kLevelFolder = "Audios/Levels/";
constexpr const char* kUiFolder = "Audios/UI/";

bool IsStoredOn(const std::string& key) {
    return engine::StoredPreferences::GetInt(key, 1) == 1;
}

void StoreSetting(const std::string& key, bool isOn) {
    engine::StoredPreferences::SetInt(key, isOn ? 1 : 0);
}

template <class Operation>
void ForEachSource(const std::vector<engine::Ref<engine::AudioSource>>& pool, Operation operation) {
    for (const auto& source : pool) {
        if (source) operation(*source);
    }
}

void DropFinished(std::vector<engine::RoutineHandle>& handles) {
    std::erase_if(handles, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
}

void StopAll(std::vector<engine::RoutineHandle>& handles) {
    for (const auto& handle : handles) handle.Stop();
    handles.clear();
}

} // namespace

void AudioManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    StopIntervalLoopedIdleAudios();
    SetMusicAudioSourceState(IsStoredOn(kMusicSetting));
    SetLevelAudioSourceState(IsStoredOn(kLevelSetting));
    if (AudioDepot) AudioDepot->Initialize(gameManager);
    if (EventManager) {
        nextLevelPanelSubscription_ = engine::ScopedSubscription(
            EventManager->OnShowNextLevelPanel, [this] { StopAllLevelAudiosDelayed(); });
        homePageSubscription_ = engine::ScopedSubscription(EventManager->OnShowHomePagePanel,
                                                           [this] { StopAllLevelAudios(); });
    }
    ForEachSource(LevelAudioSources, [](engine::AudioSource& s) { s.SetVolume(kLevelVolume); });
}

void AudioManager::OnDestroy() {
    nextLevelPanelSubscription_.Disconnect();
    homePageSubscription_.Disconnect();
    CustomBehaviour::OnDestroy();
}

bool AudioManager::IsMusicAudioSourceEnabled() const {
    return IsStoredOn(kMusicSetting);
}
void AudioManager::SetIsMusicAudioSourceEnabled(bool isEnabled) {
    StoreSetting(kMusicSetting, isEnabled);
}
bool AudioManager::IsLevelAudioSourceEnabled() const {
    return IsStoredOn(kLevelSetting);
}
void AudioManager::SetIsLevelAudioSourceEnabled(bool isEnabled) {
    StoreSetting(kLevelSetting, isEnabled);
}

void AudioManager::SetMusicAudioSourceState(bool isOn) {
    SetIsMusicAudioSourceEnabled(isOn);
    if (!MusicAudioSource) return;
    MusicAudioSource->SetMute(!IsMusicAudioSourceEnabled());
    if (isOn)
        MusicAudioSource->Play();
    else
        MusicAudioSource->Stop();
}

void AudioManager::SetLevelAudioSourceState(bool isOn) {
    SetIsLevelAudioSourceEnabled(isOn);
    const bool mute = !IsLevelAudioSourceEnabled();
    const auto apply = [mute](engine::AudioSource& s) { s.SetMute(mute); };
    ForEachSource(LevelAudioSources, apply);
    ForEachSource(UiAudioSources, apply);
}

void AudioManager::ControlAudio(bool isMuted) {
    ControlMusicAudio(isMuted);
    const auto apply = [isMuted](engine::AudioSource& s) { s.SetMute(isMuted); };
    ForEachSource(UiAudioSources, apply);
    ForEachSource(LevelAudioSources, apply);
}

void AudioManager::ControlMusicAudio(bool isMuted) {
    if (MusicAudioSource) MusicAudioSource->SetMute(isMuted);
}

void AudioManager::TryToSetMusicAudioSourceState(bool isOn) {
    const float volume = isOn ? kAfterAdVolume : 0.f;
    if (MusicAudioSource) MusicAudioSource->SetVolume(volume);
    ForEachSource(LevelAudioSources, [volume](engine::AudioSource& s) { s.SetVolume(volume); });
}

const std::vector<std::string>& AudioManager::LevelNames() const {
    static const std::vector<std::string> none;
    return AudioDepot ? AudioDepot->LevelAudioNames : none;
}

const std::string* AudioManager::NameAt(const std::vector<std::string>& names, int index,
                                        const char* folder) {
    // An empty name keeps a position free: no clip is assigned to it.
    if (index >= 0 && index < static_cast<int>(names.size()) &&
        !names[static_cast<std::size_t>(index)].empty())
        return &names[static_cast<std::size_t>(index)];
    engine::EngineLog::Error(std::string("AudioManager: no clip at index ") +
                             std::to_string(index) + " of " + folder + " (" +
                             std::to_string(names.size()) + " listed); nothing plays.");
    return nullptr;
}

engine::Ref<engine::AudioSource>
AudioManager::ChooseSource(const std::vector<engine::Ref<engine::AudioSource>>& pool) {
    engine::Ref<engine::AudioSource> first;
    for (const auto& source : pool) {
        if (!source) continue;
        if (!source->IsPlaying()) return source;
        if (!first) first = source;
    }
    return first;
}

void AudioManager::PlayLevelAudio(int index, bool isLooped, float interval) {
    const std::string* name = NameAt(LevelNames(), index, kLevelFolder);
    auto source = ChooseSource(LevelAudioSources);
    if (!name || !source) return;
    auto clip = engine::AudioClip::Load(kLevelFolder + *name);
    source->SetLoop(isLooped);
    if (!isLooped) {
        source->PlayOneShot(clip);
        return;
    }
    source->SetClip(clip);
    if (interval <= 0) {
        source->Play();
        return;
    }
    _levelIntervalLoopRoutines.push_back(StartRoutine(IntervalLoop(source, clip, interval)));
}

void AudioManager::PlayLevelAudioByName(const std::string& name) {
    if (auto source = ChooseSource(LevelAudioSources))
        source->PlayOneShot(engine::AudioClip::Load(kLevelFolder + name));
}

void AudioManager::StartLoopingLevelAudio(int index, float spacing) {
    IsLooping = true;
    LoopCoroutine = StartRoutine(FlagLoop(index, spacing));
}

void AudioManager::StartLevelAudioByCounter(int index, float spacing, int count) {
    // A counted loop still running goes on beside the new one: both read the one counter, which
    // starts again from 0, so the older one ends once it reaches the new count.
    CounterCurrent = 0;
    CounterMax = count;
    DurationForCounter = spacing;
    LoopCoroutine = StartRoutine(CounterLoop(index));
}

void AudioManager::StopLoops() {
    if (!LoopCoroutine) return;
    IsLooping = false;
    LoopCoroutine->Stop();
    LoopCoroutine.reset();
}

void AudioManager::StopLevelAudioLooping() {
    StopLoops();
}

void AudioManager::StopIntervalLoopedIdleAudios() {
    StopAll(_levelIntervalLoopRoutines);
}

void AudioManager::StopAllLevelAudios() {
    ForEachSource(LevelAudioSources, [](engine::AudioSource& s) {
        s.Stop();
        s.SetLoop(false);
        s.SetClip(nullptr);
    });
    StopIntervalLoopedIdleAudios();
    StopLoops();
    StopAll(pendingCalls_);
}

void AudioManager::StopAllLevelAudiosDelayed() {
    Delay(
        [self = Self<AudioManager>()] {
            if (self) self->StopAllLevelAudios();
        },
        1.f);
}

void AudioManager::CallAudioPlayFunctionWithDelay(float delay, Action action) {
    DropFinished(pendingCalls_);
    delayedCall = StartRoutine(DelayedCall(delay, std::move(action)));
    pendingCalls_.push_back(delayedCall);
}

void AudioManager::PlayOneShotForUI(int index) {
    static const std::vector<std::string> none;
    const std::string* name =
        NameAt(AudioDepot ? AudioDepot->UiAudioNames : none, index, kUiFolder);
    auto source = ChooseSource(UiAudioSources);
    if (name && source) source->PlayOneShot(engine::AudioClip::Load(kUiFolder + *name));
}

engine::Routine AudioManager::IntervalLoop(engine::Ref<engine::AudioSource> source,
                                           std::shared_ptr<const engine::AudioClip> clip,
                                           float interval) {
    while (source) {
        source->PlayOneShot(clip);
        co_await engine::WaitSeconds(interval);
    }
}

engine::Routine AudioManager::FlagLoop(int index, float spacing) {
    while (IsLooping) {
        PlayLevelAudio(index, false, 0);
        co_await engine::WaitSeconds(spacing);
    }
}

engine::Routine AudioManager::CounterLoop(int index) {
    while (CounterCurrent < CounterMax) {
        PlayLevelAudio(index, false, 0);
        co_await engine::WaitSeconds(DurationForCounter);
        ++CounterCurrent;
    }
}

engine::Routine AudioManager::DelayedCall(float delay, Action action) {
    co_await engine::WaitSeconds(delay);
    if (action) action();
}

} // namespace game
