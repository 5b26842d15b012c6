#pragma once

#include "engine/object/Ref.h"
#include "game/core/tools/RandomSource.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace game {

class GameManager;

namespace detail {

// Texts of plain values as the framework's debug lines write them.
std::string FlagText(bool value);
std::string IntegerText(long long value);
std::string UnsignedText(unsigned long long value);
std::string RealText(float value);
std::string RealText(double value);

/// A value's text for debug lines: numbers, flags and texts as the framework's lines write
/// them, anything else by its own `ToString()`.
template <class T> std::string ValueText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return FlagText(value);
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return IntegerText(value);
    } else if constexpr (std::is_integral_v<T>) {
        return UnsignedText(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return RealText(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return value.ToString();
    }
}

/// Writes the error line of a pick from an empty list.
void ReportEmptyList(std::string_view operation);

/// False, with an error line naming the operation ("SkeletonTools.Switch"), when a toolkit
/// operation was given a missing or destroyed object.
bool Present(bool present, std::string_view operation);

} // namespace detail

/// The game's static toolkit for timing, activation, lists, random picks and small
/// conversions.
///
/// Timers are fire-and-forget tweens on game (scaled) time: they are tied to no object, so
/// they still run after whoever asked for them is gone (capture `engine::Ref`s, never raw
/// pointers, in their actions). Only three kinds can be cancelled: the one program-wide
/// restartable timer, the one loop timer and the audio timers. Main thread only.
class GenericTools {
public:
    using Action = std::function<void()>;

    GenericTools() = delete;

    // Timers and debounce. Durations are seconds; an empty action makes a timer that does
    // nothing when it fires.

    /// Calls `onComplete` once after `duration` seconds; cannot be cancelled.
    static void Delay(Action onComplete, float duration);
    /// Kills the one program-wide restartable timer without running it, whoever started it,
    /// then starts a new one like `Delay` and keeps it as the restartable timer.
    static void RestartDelay(Action onComplete, float duration);
    /// Kills the restartable timer without running it; nothing when none is pending.
    static void KillRestartDelay();
    /// The same with the loop timer, a second single slot of its own. It fires once.
    static void Loop(Action onComplete, float duration);
    /// A timer like `Delay`, kept in the audio timer list until `KillDelayAudio`.
    static void DelayAudio(Action onComplete, float duration);
    /// Kills every timer in the audio timer list without running it and starts a new list.
    static void KillDelayAudio();
    /// Starts a new empty audio timer list; the timers of the old one keep running.
    static void InitDelayedAudioTweens();
    /// Counts whole numbers from `min` to `max` over `duration` seconds, calling `onUpdate` on
    /// every update (without the value).
    static void Count(Action onUpdate, int min, int max, float duration);
    /// The game-wide tap debounce: true at most once per `duration`-second window, measured from
    /// the accepted call (calls within the window answer false and do not extend it).
    static bool IsWaitingBoolTrue(float duration);

    // Activation and initialisation.

    /// Sets the active state of the component's scene object; nothing when it is missing or
    /// destroyed.
    static void SetActive(const engine::Ref<engine::Component>& component, bool isActive);
    template <class T>
    requires std::derived_from<T, engine::Component>
    static void SetAllActivation(const std::vector<engine::Ref<T>>& list, bool isActive = true) {
        for (const auto& component : list) SetActive(component, isActive);
    }
    /// Scene objects in order; missing ones are skipped.
    static void SetAllActivation(const std::vector<engine::Ref<engine::SceneObject>>& list,
                                 bool isActive);
    /// The virtual `Initialize(gameManager)` of each element, in order; missing ones are
    /// skipped.
    template <class T>
    static void InitializeAll(const std::vector<engine::Ref<T>>& list,
                              const engine::Ref<game::GameManager>& gameManager) {
        for (const auto& element : list) {
            if (element) element->Initialize(gameManager);
        }
    }

    // Lists and random picks.

    /// A random whole number in [0, length).
    static int RandomLength(int length) { return RandomSource::Range(0, length); }
    template <class T> static int GenerateIntegerFromLength(const std::vector<T>& list) {
        return RandomLength(static_cast<int>(list.size()));
    }
    /// A uniformly random element. An empty list writes an error line and answers the element
    /// type's default (null for references).
    template <class T> static T RandomElement(const std::vector<T>& list) {
        if (list.empty()) return EmptyPick<T>("RandomElement");
        return list[static_cast<std::size_t>(GenerateIntegerFromLength(list))];
    }
    /// The last element; an empty list as in `RandomElement`.
    template <class T> static T LastElement(const std::vector<T>& list) {
        if (list.empty()) return EmptyPick<T>("LastElement");
        return list.back();
    }
    template <class T> static void AddMultiple(std::vector<T>& list, const std::vector<T>& array) {
        list.insert(list.end(), array.begin(), array.end());
    }
    template <class T, class F> static void DoForAll(const std::vector<T>& list, F&& action) {
        for (const auto& element : list) action(element);
    }
    /// True when some element equals `element`, scanning from the front.
    template <class T, class U> static bool IsExist(const U& element, const std::vector<T>& list) {
        for (const auto& candidate : list) {
            if (candidate == element) return true;
        }
        return false;
    }
    template <class T, class U> static bool IsTrue(const std::vector<T>& array, const U& value) {
        return IsExist(value, array);
    }
    /// One debug line: "Duplicate elements are: " and each value that occurs more than once,
    /// once, in order of first occurrence, joined by ",".
    template <class T> static void ShowDuplicatesOfList(const std::vector<T>& list) {
        std::vector<T> duplicates;
        for (std::size_t i = 0; i < list.size(); ++i) {
            bool seenBefore = false;
            for (std::size_t j = 0; j < i && !seenBefore; ++j) seenBefore = list[j] == list[i];
            if (seenBefore || IsExist(list[i], duplicates)) continue;
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                if (list[j] == list[i]) {
                    duplicates.push_back(list[i]);
                    break;
                }
            }
        }
        std::string joined;
        for (const auto& value : duplicates) {
            if (!joined.empty()) joined += ',';
            joined += detail::ValueText(value);
        }
        WriteDuplicatesLine(joined);
    }

    // Conditions and conversions.

    /// `trueAct` when `condition` holds, else `falseAct` (note the order of the actions).
    static void Invoke(bool condition, const Action& falseAct, const Action& trueAct);
    static void DoByBool(bool selection, const Action& trueAct, const Action& falseAct);
    static int ToInt(bool value) { return value ? 1 : 0; }
    /// True only for 1.
    static bool ToBool(int value) { return value == 1; }
    static void Flip(bool& value) { value = !value; }
    /// 1 becomes 0; every other value becomes 1.
    static void Flip(int& value) { value = value == 1 ? 0 : 1; }
    /// Whether the engine reports any network reachability.
    static bool isThereInternet();
    /// The characters from the first '.' up to the second one, read as a number in the
    /// current culture: "12.4.1" gives 0.4. Text without a '.', or that does not read, writes a
    /// warning and gives 0.
    static float SystemVersion(std::string_view text);
    /// ((width / height) - 0.4618) / 0.1007 * 0.218 + 1, in single precision.
    static float IphoneXToCurrentScreenRatio();
    /// Whether the stored text under "Day_<day of the year of today's local date>" is "1".
    static bool HasTodayRewardTaken();

    /// Kills and forgets every timer slot and re-arms the debounce. Tests
    /// call it between engines; it is also registered with the framework's static-state reset.
    static void ResetForTests();

private:
    template <class T> static T EmptyPick(std::string_view operation) {
        detail::ReportEmptyList(operation);
        return T{};
    }
    static void WriteDuplicatesLine(const std::string& joined);
};

} // namespace game
