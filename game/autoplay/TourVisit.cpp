#include "game/autoplay/TourVisit.h"

#include "game/autoplay/Autoplayer.h"
#include "game/autoplay/UpdatePopupAutoplay.h"
#include "game/features/mission/InGameNoAdsPriceManager.h"

namespace game {

namespace {

/// An update above any app version, soft or forced.
nlohmann::json UpdateAsked(bool forced) {
    return {{"minimumVersion", "999.0"}, {"forceUpdate", forced}};
}

} // namespace

const std::vector<TourVisit>& TourVisit::All() {
    static const std::vector<TourVisit> visits{
        {.name = "chapter",
         .description = "the special-levels hub from the home page, and the first chapter from "
                        "its card",
         .levels = {"LV_1"},
         .then = [](Autoplayer& player, const LevelSink& onLevel) {
             return player.PlayChapter(1, onLevel);
         }},
        {.name = "decision",
         .description = "a decision level from its offer, after the level that unlocks it",
         .remoteValues = {{"animalLevels", R"([{"containerToPlay":0,"displayIndex":2}])"},
                          {"levelIndexToUnlock", 1}},
         .levels = {"LV_1", "LV_2", "LV_3"}},
        {.name = "left-or-right",
         .description = "a left-or-right level the level order names, after a main level",
         .levels = {"LV_1", "LOR_1"}},
        // The track's fourth reward, ten minutes without ads, is due after 250 levels played
        // while the mission runs; it starts at the second level.
        {.name = "mission",
         .description = "the mission from its start, its due rewards through the menu's close "
                        "button, up to the timed no-ads reward",
         .remoteValues = {{"IsQuimblyMissionActive", true}, {"QuimblyMissionStartLevel", 1}},
         .shippedLevels = 252,
         .then = [](Autoplayer&, const LevelSink& onLevel) {
             std::vector<AutoplayLevelReport> reports;
             if (InGameNoAdsPriceManager::IsInGameNoAdsPriceActive() != 1) {
                 AutoplayLevelReport report;
                 report.mode = "mission";
                 report.error = "the mission's timed no-ads reward is not running";
                 reports.push_back(report);
                 if (onLevel) onLevel(report);
             }
             return reports;
         }},
        {.name = "soft-update",
         .description = "the soft update popup during the boot, left through its skip button",
         .remoteValues = UpdateAsked(false),
         .atBoot = [](const AutoplayNarrator::Sink& narrate) -> std::optional<std::string> {
             if (UpdatePopupAutoplay(narrate).SkipSoftUpdate()) return std::nullopt;
             return "the soft update popup was not left through its skip button";
         },
         .levels = {"LV_1"}},
        {.name = "forced-update",
         .description = "the forced update popup during the boot: its store button, the boot "
                        "held",
         .remoteValues = UpdateAsked(true),
         .atBoot = [](const AutoplayNarrator::Sink& narrate) {
             return UpdatePopupAutoplay(narrate).VisitForcedUpdate();
         },
         .bootHeld = true},
        {.name = "consent-region",
         .description = "a first run inside a consent region, where the consent platform asks",
         .scenario = "scenarios/consent-region-first-run.json",
         .levels = {"LV_1"}},
    };
    return visits;
}

std::vector<std::string> TourVisit::Order() const {
    if (shippedLevels == 0) return levels;
    auto names = Autoplayer::ShippedLevelNames();
    if (names.size() > shippedLevels) names.resize(shippedLevels);
    return names;
}

const TourVisit* TourVisit::Find(std::string_view name) {
    for (const auto& visit : All()) {
        if (visit.name == name) return &visit;
    }
    return nullptr;
}

} // namespace game
