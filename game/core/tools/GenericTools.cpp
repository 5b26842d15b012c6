#include "game/core/tools/GenericTools.h"

#include "engine/application/Application.h"
#include "engine/input/Screen.h"
#include "engine/log/EngineLog.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Scheduler.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberText.h"
#include "engine/tween/Tween.h"
#include "framework/core/StaticState.h"
#include "framework/log/DebugLine.h"
#include "framework/text/TextValue.h"

#include <cstdint>
#include <string>
#include <utility>

namespace game {
namespace {

/// The program-wide timing state: the cancellable timer slots and the debounce flag.
struct TimingState {
    engine::Tween tempTween;
    engine::Tween LoopTween;
    std::vector<engine::Tween> delayAudioTweens;
    engine::Tween delayAudioTween;
    bool isWaitingBoolTrue = true;
    bool isCoroutineRunning = false;
    /// Bumped by every reset, so a re-arm scheduled before it cannot raise the flag after it.
    std::uint64_t generation = 0;
};

TimingState& State() {
    static TimingState* state = [] {
        auto* made = new TimingState();
        framework::StaticState::Register([] { GenericTools::ResetForTests(); });
        return made;
    }();
    return *state;
}

engine::Tween StartTimer(GenericTools::Action onComplete, float duration) {
    return engine::Tween::DelayedCall(duration, [action = std::move(onComplete)] {
        if (action) action();
    });
}

void KillAndForget(engine::Tween& tween) {
    tween.Kill();
    tween = {};
}

} // namespace

namespace detail {

std::string FlagText(bool value) {
    return framework::TextValue(value).Text();
}
std::string IntegerText(long long value) {
    return framework::TextValue(value).Text();
}
std::string UnsignedText(unsigned long long value) {
    return framework::TextValue(value).Text();
}
std::string RealText(float value) {
    return framework::TextValue(value).Text();
}
std::string RealText(double value) {
    return framework::TextValue(value).Text();
}

void ReportEmptyList(std::string_view operation) {
    engine::EngineLog::Error(std::string(operation) + " was given an empty list");
}

bool Present(bool present, std::string_view operation) {
    if (!present) engine::EngineLog::Error(std::string(operation) + " was given a missing object");
    return present;
}

} // namespace detail

void GenericTools::Delay(Action onComplete, float duration) {
    StartTimer(std::move(onComplete), duration);
}

void GenericTools::RestartDelay(Action onComplete, float duration) {
    auto& state = State();
    KillAndForget(state.tempTween);
    state.tempTween = StartTimer(std::move(onComplete), duration);
}

void GenericTools::KillRestartDelay() {
    KillAndForget(State().tempTween);
}

void GenericTools::Loop(Action onComplete, float duration) {
    auto& state = State();
    KillAndForget(state.LoopTween);
    state.LoopTween = StartTimer(std::move(onComplete), duration);
}

void GenericTools::DelayAudio(Action onComplete, float duration) {
    auto& state = State();
    state.delayAudioTween = StartTimer(std::move(onComplete), duration);
    state.delayAudioTweens.push_back(state.delayAudioTween);
}

void GenericTools::KillDelayAudio() {
    auto& state = State();
    for (const auto& tween : state.delayAudioTweens) tween.Kill();
    state.delayAudioTweens = {};
}

void GenericTools::InitDelayedAudioTweens() {
    State().delayAudioTweens = {};
}

void GenericTools::Count(Action onUpdate, int min, int max, float duration) {
    engine::Tween::Value(min, max, duration, nullptr).OnUpdate([action = std::move(onUpdate)] {
        if (action) action();
    });
}

bool GenericTools::IsWaitingBoolTrue(float duration) {
    auto& state = State();
    if (!state.isWaitingBoolTrue) return false;
    state.isWaitingBoolTrue = false;
    if (!state.isCoroutineRunning) {
        state.isCoroutineRunning = true;
        engine::Scheduler::Current().CallAfter(duration, [generation = state.generation] {
            auto& current = State();
            if (current.generation != generation) return;
            current.isWaitingBoolTrue = true;
            current.isCoroutineRunning = false;
        });
    }
    return true;
}

void GenericTools::SetActive(const engine::Ref<engine::Component>& component, bool isActive) {
    if (!component) return;
    if (auto object = component->GetSceneObject()) object->SetActive(isActive);
}

void GenericTools::SetAllActivation(const std::vector<engine::Ref<engine::SceneObject>>& list,
                                    bool isActive) {
    for (const auto& object : list) {
        if (object) object->SetActive(isActive);
    }
}

void GenericTools::Invoke(bool condition, const Action& falseAct, const Action& trueAct) {
    DoByBool(condition, trueAct, falseAct);
}

void GenericTools::DoByBool(bool selection, const Action& trueAct, const Action& falseAct) {
    const auto& chosen = selection ? trueAct : falseAct;
    if (chosen) chosen();
}

bool GenericTools::isThereInternet() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

float GenericTools::SystemVersion(std::string_view text) {
    const auto first = text.find('.');
    if (first != std::string_view::npos) {
        const auto second = text.find('.', first + 1);
        const auto piece = text.substr(
            first, second == std::string_view::npos ? std::string_view::npos : second - first);
        if (auto value = engine::NumberText::ParseDouble(piece, engine::Culture::Current())) {
            return static_cast<float>(*value);
        }
    }
    engine::EngineLog::Warning("SystemVersion cannot read the version '" + std::string(text) +
                               "'; answering 0");
    return 0.f;
}

float GenericTools::IphoneXToCurrentScreenRatio() {
    const float ratio = engine::Screen::Width() / engine::Screen::Height();
    return (ratio - 0.4618f) / 0.1007f * 0.218f + 1.f;
}

bool GenericTools::HasTodayRewardTaken() {
    const auto today = engine::DateTime::Now().Date();
    const auto newYear = engine::DateTime::FromParts({.year = today.Year()}, today.Kind());
    const auto dayOfYear = (today - *newYear).Days() + 1;
    return engine::StoredPreferences::GetString("Day_" + std::to_string(dayOfYear)) == "1";
}

void GenericTools::ResetForTests() {
    auto& state = State();
    KillAndForget(state.tempTween);
    KillAndForget(state.LoopTween);
    for (const auto& tween : state.delayAudioTweens) tween.Kill();
    state.delayAudioTweens = {};
    state.delayAudioTween = {};
    state.isWaitingBoolTrue = true;
    state.isCoroutineRunning = false;
    ++state.generation;
}

void GenericTools::WriteDuplicatesLine(const std::string& joined) {
    framework::DebugLine::Log("Duplicate elements are: " + joined);
}

} // namespace game
