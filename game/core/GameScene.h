#pragma once

#include <string_view>

namespace game {

/// The game scene: name, build index and the asset it is built from.
struct GameScene {
    static constexpr std::string_view kName = "Movie";
    static constexpr int kBuildIndex = 1;
    /// The scene asset, a resource path under the assets folder.
    static constexpr std::string_view kAsset = "scenes/Movie";
};

/// Registers the game scene's builder with the scene manager, once per process (a second call
/// does nothing). Building the scene instantiates its asset: every object and field first, then
/// creation in hierarchy order, so the composition root runs its creation sequence with every
/// manager bound. A missing or broken asset is logged and leaves the scene empty.
void RegisterGameScene();

} // namespace game
