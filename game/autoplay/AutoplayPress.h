#pragma once

#include "engine/object/Ref.h"

#include <optional>
#include <string>

namespace engine {
class Selectable;
class Transform;
} // namespace engine

namespace game {

/// The autoplayer's press on a shipped control: the button (or toggle) must be there, shown and
/// taking presses, and it is clicked through the engine's click, so its scene-bound calls and the
/// code's listeners run as a tap on it would run them. The HUD is not laid out headless (controls
/// overlap where their transforms put them), so the click goes to the button itself rather than to
/// a screen point.
class AutoplayPress {
public:
    /// Why `control` (a button or a toggle), called `name` in the message
    /// ("NextLevelPanel.nextLevelButton"), takes no press now; none when it does.
    static std::optional<std::string> Refusal(const engine::Ref<engine::Selectable>& control,
                                              const std::string& name);
    /// Presses `control` when it takes presses; the refusal otherwise, nothing pressed.
    static std::optional<std::string> Press(const engine::Ref<engine::Selectable>& control,
                                            const std::string& name);
    /// Presses the button at `path` under `root` ("UI/playPanel/SubMain/SpecialLevelsButton").
    static std::optional<std::string> PressAt(const engine::Transform& root,
                                              const std::string& path);
};

} // namespace game
