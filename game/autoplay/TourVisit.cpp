#include "game/autoplay/TourVisit.h"

#include "game/autoplay/Autoplayer.h"
#include "game/autoplay/ChallengeAutoplay.h"
#include "game/autoplay/UpdatePopupAutoplay.h"
#include "game/features/mission/InGameNoAdsPriceManager.h"

namespace game {

namespace {

/// One failed report line of `mode` for a visit's step that went wrong, told to `onLevel`.
std::vector<AutoplayLevelReport> Failed(const std::string& mode, const std::string& reason,
                                        const TourVisit::LevelSink& onLevel) {
    AutoplayLevelReport report;
    report.mode = mode;
    report.error = reason;
    if (onLevel) onLevel(report);
    return {report};
}

/// A visit's last steps: the first card of `group` pressed in the special-levels hub, then
/// `names` played; a failed line of `mode` when the card could not be played.
decltype(TourVisit::then) FromHubCard(Autoplayer::HubGroup group, std::string mode,
                                      std::vector<std::string> names) {
    return [group, mode, names](Autoplayer& player, const TourVisit::LevelSink& onLevel) {
        const auto problem = player.PlayFromHubCard(group);
        return problem ? Failed(mode, *problem, onLevel) : player.Play(names, onLevel);
    };
}

/// The main levels "LV_<first>" to "LV_<last>".
std::vector<std::string> MainLevels(int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number)
        names.push_back("LV_" + std::to_string(number));
    return names;
}

/// The promotion set the cross-promotion visit serves: one promotion whose images and
/// impression the visit's scenario answers.
nlohmann::json CrossPromotion() {
    const std::string base = "https://promo.quimbly.example/quimbly2/";
    const nlohmann::json images = {base + "hr.ppm"};
    return {{"PinnedPromoId", "Quimbly2"},
            {"Promos",
             {{"Quimbly2",
               {{"title", "Quimbly 2"},
                {"clickUrl", "https://store.quimbly.example/quimbly2"},
                {"impressionUrl", base + "impression"},
                {"hrImages", images},
                {"mrImages", images},
                {"lrImages", images}}}}}};
}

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
         .then = [](Autoplayer& player,
                    const LevelSink& onLevel) { return player.PlayChapter(1, onLevel); }},
        {.name = "decision",
         .description = "a decision level from its offer, after the level that unlocks it, and "
                        "again from its card in the special-levels hub",
         .remoteValues = {{"animalLevels", R"([{"containerToPlay":0,"displayIndex":2}])"},
                          {"levelIndexToUnlock", 1}},
         .levels = {"LV_1", "LV_2", "LV_3"},
         .laterLevels = {"LV_4"},
         .then = FromHubCard(Autoplayer::HubGroup::Decision, "decision", {"LV_4"})},
        // No offer: the chapter comes up only at a level far past the visit's.
        {.name = "trivia",
         .description = "the trivia button and its chapter list, then a chapter from its card in "
                        "the special-levels hub",
         .remoteValues =
             {{"levelIndexToUnlock", 1},
              {"triviaLevelDataString",
               R"([{"dataID":"Animals","levelTargetToUnlock":1,"popupTargetLevel":99}])"}},
         .levels = {"LV_1", "LV_2"},
         .laterLevels = {"LV_3"},
         .then =
             [](Autoplayer& player, const LevelSink& onLevel) {
                 auto problem = player.VisitTriviaList();
                 if (!problem) problem = player.PlayFromHubCard(Autoplayer::HubGroup::Trivia);
                 return problem ? Failed("trivia", *problem, onLevel)
                                : player.Play({"LV_3"}, onLevel);
             }},
        // The bar counts toward the mission's start level, far past the visit's levels.
        {.name = "pre-event",
         .description = "the pre-event bar's button, its info panel and the panel's close button",
         .remoteValues = {{"IsQuimblyMissionActive", true}, {"QuimblyMissionStartLevel", 20}},
         .levels = {"LV_1"},
         .laterLevels = {"LV_2"},
         .then =
             [](Autoplayer& player, const LevelSink& onLevel) {
                 const auto problem = player.VisitPreEventBar();
                 return problem ? Failed("main", *problem, onLevel)
                                : player.Play({"LV_2"}, onLevel);
             }},
        // The challenge's goal is 30 levels; its reward comes with the 30th.
        {.name = "challenge",
         .description = "the timed challenge from its HUD control, its info page, and its "
                        "reward after 30 levels",
         .levels = {"LV_1"},
         .laterLevels = MainLevels(2, 31),
         .then =
             [](Autoplayer& player, const LevelSink& onLevel) {
                 if (const auto problem = player.StartChallenge()) {
                     return Failed("challenge", *problem, onLevel);
                 }
                 player.BeforeNextOnce([&player] { return player.VisitChallengeInfo(); });
                 auto reports = player.Play(MainLevels(2, 31), onLevel);
                 if (ChallengeAutoplay::Running()) {
                     const auto failed = Failed(
                         "challenge", "the challenge still runs after its 30 levels", onLevel);
                     reports.insert(reports.end(), failed.begin(), failed.end());
                 }
                 return reports;
             }},
        // The promotion's image comes from the simulated network (the scenario answers its
        // address); the rule shows the half-page card after the first level.
        {.name = "cross-promotion",
         .description = "the cross-promotion card after the first level, with its downloaded "
                        "image, closed by a tap beside it",
         .remoteValues =
             {{"crossPromoEnabled", true},
              {"crossPromoData", CrossPromotion().dump()},
              {"crossPromoSettings",
               R"([{"displayIndex":1,"isVideo":false,"volumeAmount":0,"cardType":0}])"}},
         .scenario = "scenarios/cross-promotion.json",
         .laterLevels = {"LV_1", "LV_2"},
         .then =
             [](Autoplayer& player, const LevelSink& onLevel) {
                 player.BeforeNextOnce([&player] { return player.VisitCrossPromoCard(); });
                 return player.Play({"LV_1", "LV_2"}, onLevel);
             }},
        // The hub's card replays a left-or-right level the player has reached.
        {.name = "left-or-right",
         .description = "a left-or-right level the level order names, after a main level, and "
                        "again from its card in the special-levels hub",
         .levels = {"LV_1", "LOR_1"},
         .laterLevels = {"LV_2"},
         .then = FromHubCard(Autoplayer::HubGroup::LeftOrRight, "left-or-right", {"LOR_1"})},
        // The track's fourth reward, ten minutes without ads, is due after 250 levels played
        // while the mission runs; it starts at the second level.
        {.name = "mission",
         .description = "the mission from its start, its due rewards through the menu's close "
                        "button, up to the timed no-ads reward",
         .remoteValues = {{"IsQuimblyMissionActive", true}, {"QuimblyMissionStartLevel", 1}},
         .shippedLevels = 252,
         .then =
             [](Autoplayer&, const LevelSink& onLevel) {
                 if (InGameNoAdsPriceManager::IsInGameNoAdsPriceActive() == 1) {
                     return std::vector<AutoplayLevelReport>{};
                 }
                 return Failed("mission", "the mission's timed no-ads reward is not running",
                               onLevel);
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
         .atBoot =
             [](const AutoplayNarrator::Sink& narrate) {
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

std::vector<std::string> TourVisit::Served() const {
    auto names = Order();
    names.insert(names.end(), laterLevels.begin(), laterLevels.end());
    return names;
}

const TourVisit* TourVisit::Find(std::string_view name) {
    for (const auto& visit : All()) {
        if (visit.name == name) return &visit;
    }
    return nullptr;
}

} // namespace game
