#pragma once

#include "game/autoplay/AutoplayNarrator.h"
#include "game/autoplay/AutoplayReport.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Autoplayer;

/// One visit of the autoplayer's tour: a mode of the game entered through the shipped scene's
/// own controls, from a fresh install that is served what the mode needs.
struct TourVisit {
    /// Receives each level's report as it is played.
    using LevelSink = std::function<void(const AutoplayLevelReport&)>;

    /// The visit's name on the command line and in the timeline ("chapter").
    std::string name;
    /// What the visit walks through, for the timeline.
    std::string description;
    /// Remote values served over the shipped defaults.
    nlohmann::json remoteValues = nlohmann::json::object();
    /// A scenario laid over the shipped one, as a path under the assets folder; empty for none.
    std::string scenario;
    /// What the player meets while the game boots, before its scene is up (may be empty); it
    /// steps the engine itself. The failure's reason, or none.
    std::function<std::optional<std::string>(const AutoplayNarrator::Sink&)> atBoot;
    /// The boot stays held by design (a forced update): the visit ends after `atBoot`.
    bool bootHeld = false;
    /// The level order served; the visit starts by playing it.
    std::vector<std::string> levels;
    /// Served after `levels`, for `then` to play.
    std::vector<std::string> laterLevels;
    /// When above 0, the order is instead the first this many shipped levels
    /// (`Autoplayer::ShippedLevelNames`).
    std::size_t shippedLevels = 0;
    /// What the visit does after the order is played (may be empty): the reports of the levels
    /// it plays.
    std::function<std::vector<AutoplayLevelReport>(Autoplayer&, const LevelSink&)> then;

    /// The order the visit plays first. Needs a running engine.
    std::vector<std::string> Order() const;
    /// The order the visit serves: `Order()`, then `laterLevels`.
    std::vector<std::string> Served() const;

    /// Every visit of the tour, in the order the tour makes them.
    static const std::vector<TourVisit>& All();
    /// The visit named `name`; none for an unknown name.
    static const TourVisit* Find(std::string_view name);
};

} // namespace game
