#pragma once

#include <string_view>

namespace game {

/// The boot scene: the loading bar, whose start makes the start-up sequencer.
struct BootScene {
    static constexpr std::string_view kName = "Boot";
    static constexpr int kBuildIndex = 0;
};

/// Registers the boot scene's builder with the scene manager, once per process (a second call
/// does nothing).
void RegisterBootScene();

} // namespace game
