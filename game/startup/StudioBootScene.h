#pragma once

#include <string_view>

namespace game {

/// The studio's own boot scene: its boot component and consent screen, the second start-up
/// path (the app boots through it with `--boot init`).
struct StudioBootScene {
    static constexpr std::string_view kName = "Init";
    static constexpr int kBuildIndex = 2;
    static constexpr std::string_view kAsset = "scenes/Init";
};

/// Registers the scene's builder with the scene manager, once per process.
void RegisterStudioBootScene();

} // namespace game
