#pragma once

#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

namespace game {

class GameManager;

/// Raises the click tracker's `onUIElementClicked` with `eventName` when the tracker has
/// subscribers; nothing without a root or tracker.
void ReportClick(const engine::Ref<game::GameManager>& gameManager, const std::string& eventName);

/// Pins the `LocalizationPinned` on the text's object to `key`; nothing when the text or the
/// pinned component is missing.
void PinText(const engine::Ref<engine::Text>& text,
             const engine::Ref<game::GameManager>& gameManager, const std::string& key);

} // namespace game
