#pragma once

#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Text;
} // namespace engine

namespace game {

class GameManager;

/// An action that calls `method` on `component` while it is alive. It does not keep the
/// component allocated, so the component's own children (its buttons) may hold it.
template <class T> std::function<void()> Weakly(T& component, void (T::*method)()) {
    std::weak_ptr<T> self = component.template Self<T>().Shared();
    return [self, method] {
        if (auto alive = self.lock(); alive && !alive->IsDestroyed()) ((*alive).*method)();
    };
}

/// Raises the click tracker's `onUIElementClicked` with `eventName` when the tracker has
/// subscribers; nothing without a root or tracker.
void ReportClick(const engine::Ref<game::GameManager>& gameManager, const std::string& eventName);

/// Pins the `LocalizationPinned` on the text's object to `key`; nothing when the text or the
/// pinned component is missing.
void PinText(const engine::Ref<engine::Text>& text,
             const engine::Ref<game::GameManager>& gameManager, const std::string& key);

} // namespace game
