#pragma once

#include "engine/object/Ref.h"
#include "game/core/tools/RandomSource.h"

#include <cstddef>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace game {

/// Canvas-group switches, image transparency, random picks and list comparison.
class TemplateUtilities {
public:
    TemplateUtilities() = delete;

    /// Alpha 1, blocks pointer rays, interactable; nothing for a missing group.
    static void Open(const engine::Ref<engine::CanvasGroup>& canvasGroup);
    /// Alpha 0, lets pointer rays through, not interactable; nothing for a missing group.
    static void Close(const engine::Ref<engine::CanvasGroup>& canvasGroup);
    /// Sets the image colour's alpha, keeping red, green and blue; nothing for a missing image.
    static void SetTransparecy(const engine::Ref<engine::Image>& image, float transparency);

    /// An element at a random index among those the predicate accepts (all when it is empty);
    /// the element type's default (null for references) when none remains.
    template <class T>
    static T GetRandom(const std::vector<T>& sequence,
                       const std::function<bool(const T&)>& predicate = nullptr) {
        if (!predicate) return PickAt(sequence);
        std::vector<T> kept;
        for (const auto& element : sequence) {
            if (predicate(element)) kept.push_back(element);
        }
        return PickAt(kept);
    }

    /// Whether the two lists hold the same count and every element of `list` occurs in
    /// `targetList`. Duplicates are not matched one to one: [a, a, b] is the same as [a, b, b].
    /// Two missing lists are the same; a missing and a present one are not.
    template <class T>
    static bool SameWith(const std::vector<T>* list, const std::vector<T>* targetList) {
        if (!list || !targetList) return !list && !targetList;
        if (list->size() != targetList->size()) return false;
        if constexpr (requires(const T& value) { std::hash<T>{}(value); }) {
            const std::unordered_set<T> targets(targetList->begin(), targetList->end());
            for (const auto& element : *list) {
                if (!targets.contains(element)) return false;
            }
        } else {
            for (const auto& element : *list) {
                bool found = false;
                for (const auto& target : *targetList) {
                    if (target == element) {
                        found = true;
                        break;
                    }
                }
                if (!found) return false;
            }
        }
        return true;
    }
    template <class T>
    static bool SameWith(const std::vector<T>& list, const std::vector<T>& targetList) {
        return SameWith(&list, &targetList);
    }

    /// Shuffles in place (forward Fisher-Yates, one draw per position) and answers the same
    /// list; a list of at most one element is left alone without a draw.
    template <class T> static std::vector<T>& Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        if (count <= 1) return list;
        for (int i = 0; i < count - 1; ++i) {
            const int j = RandomSource::Range(i, count);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
        return list;
    }

private:
    template <class T> static T PickAt(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(
            RandomSource::Range(0, static_cast<int>(list.size())))];
    }
};

} // namespace game
