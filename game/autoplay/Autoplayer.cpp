/*
 * Plays levels from start to finish by stepping the engine and acting on the running game as a
 * player would. Play and PlayChapter send a list through PlayLevel, which waits for a level, gives
 * the side modes first turn at the screen, then makes one recipe or hint move at a time until the
 * next-level panel shows. Subscriptions made in the constructor feed `inPlay_`, `completions_` and
 * `delay_`, which the loops read between steps. `previous_` marks the level already dealt with, so
 * a wait ends only on a different one. Waits for a level, screen or control give up after
 * `loadSeconds`, and failures come back as text.
 */
#include "game/autoplay/Autoplayer.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/extras/scratch/EraseProgress.h"
#include "engine/extras/touch/TouchDrag.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/texture/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Selectable.h"
#include "framework/holdra/Holdra.h"
#include "game/autoplay/AutoplayGestures.h"
#include "game/autoplay/AutoplayPress.h"
#include "game/autoplay/ExpectedCompletions.h"
#include "game/autoplay/SolutionRecipe.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/popups/PopupManager.h"
#include "game/core/popups/RateUsPopup.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/UIManager.h"
#include "game/features/hub/AnimalLevelsCardHandler.h"
#include "game/features/hub/BaseLevelCard.h"
#include "game/features/hub/JBLevelCard.h"
#include "game/features/hub/JBLevelsCardHandler.h"
#include "game/features/hub/LeftOrRightLevelCardHandler.h"
#include "game/features/hub/SpecialLevelsPopup.h"
#include "game/features/hub/TriviaLevelsCardHandler.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/features/mission/PreChristmasInfoPanel.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/features/specials/SpecialLevelsOfferPopup.h"
#include "game/features/timed/TimeEventInfoPanel.h"
#include "game/features/timed/TimeEventOfferPage.h"
#include "game/features/trivia/TriviaQuizCardController.h"
#include "game/features/trivia/TriviaQuizContentPanel.h"
#include "game/features/trivia/TriviaQuizManager.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "game/levels/assets/LevelCatalog.h"
#include "game/levels/complete/NextLevelPanel.h"
#include "game/levels/creators/LevelCreatorBase.h"
#include "game/levels/hints/HintBase.h"
#include "game/levels/hints/HintPanel.h"
#include "game/levels/mechanics/MechanicBase.h"
#include "game/levels/mechanics/drag/DraggableMechanic.h"
#include "game/levels/mechanics/erase/Eraser.h"
#include "game/services/crosspromo/CrossPromoManager.h"
#include "game/services/hints/HintManager.h"
#include "game/services/iap/IAPManager.h"
#include "sdk/remote/RemoteValues.h"
#include "services/crosspromo/CrossPromoCard.h"
#include "services/crosspromo/CrossPromoImageView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <typeinfo>

namespace game {

namespace {

// The timeouts and move delays in this file read this unscaled clock, while Narrate stamps its
// lines with `Time::Elapsed()`, so the two need not agree.
double Now() {
    return engine::Time::UnscaledElapsed();
}

/// Milliseconds of CPU time this thread has used.
double ThreadCpuMs() {
    // 2 s and 500,000,000 ns give 2000 + 500 = 2500 ms. Only the difference of two readings on the
    // same thread means anything, which is how PlayLevel uses it.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string Seconds(double seconds) {
    char text[32];
    // `%g` drops trailing zeros, so 30.0 reads "30 s" and 0.5 reads "0.5 s".
    std::snprintf(text, sizeof text, "%g s", seconds);
    return text;
}

engine::Ref<game::LevelManager> Levels() {
    // Empty while there is no GameManager, so callers test the result before using it.
    const auto& root = GameManager::Instance;
    return root ? root->LevelManager : engine::Ref<game::LevelManager>();
}

/// The asset key of the level the game runs ("Level_LV_1"); empty without a creator.
std::string CurrentAssetKey() {
    const auto levels = Levels();
    if (!levels || !levels->CurrentCreator) return {};
    return levels->CurrentCreator->levelKeyPrefix + levels->currentLevelId;
}

std::string ClassName(const LevelBase& level) {
    // `typeid` on a reference gives the object's own derived class, not LevelBase, so the registry
    // finds the level's script. An unregistered class yields an empty name.
    const auto* type = engine::ComponentRegistry::Instance().Find(typeid(level));
    return type ? type->Name() : std::string();
}

engine::Ref<game::NextLevelPanel> Panel() {
    const auto& root = GameManager::Instance;
    return root && root->UiManager ? root->UiManager->NextLevelPanel
                                   : engine::Ref<game::NextLevelPanel>();
}

bool PanelShown() {
    const auto panel = Panel();
    return panel && panel->IsShown();
}

/// The index of the animation on track 0 of `level`'s `Skeleton_0`; none without one.
std::optional<int> TrackZeroAnimation(const LevelBase& level) {
    const auto& skeleton = level.Skeleton_0;
    const auto entry = skeleton ? skeleton->CurrentEntry(0) : nullptr;
    if (!entry) return std::nullopt;
    const int index = skeleton->Data().AnimationIndex(entry->AnimationName());
    // A negative index means the animation's name is not in the skeleton data; the report then
    // carries no index rather than -1.
    return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

/// The report's mode of the level in play: a left-or-right level by its creator, a chapter's
/// by the special mode, a level order's "mission" or "challenge" while that runs, else "main".
std::string LevelModeOfPlay() {
    const auto levels = Levels();
    if (!levels) return "main";
    // The order of these tests decides the mode: the creator comes first, then the special mode,
    // so a chapter level played while a mission runs is still reported as "chapter".
    if (levels->CurrentCreator && levels->CurrentCreator == levels->LevelCreatorLOR) {
        return "left-or-right";
    }
    if (levels->currentLevelMode == LevelMode::Special) return "chapter";
    // A main level played while the mission or a challenge runs counts toward it.
    if (MissionAutoplay::Running()) return "mission";
    // Reached only when no mission runs, so the mission wins when both are under way.
    return ChallengeAutoplay::Running() ? "challenge" : "main";
}

/// The in-level button to the home page, and the home page's opener of the special-levels hub.
constexpr const char* kHomePageButton = "UI/goToHomePagePanel/SubMain/HomePageButton";
// Like the other control paths here, this is looked up under the GameManager's own transform, so
// it has to follow any renaming or moving of objects in the scene.
constexpr const char* kHubOpener = "UI/playPanel/SubMain/SpecialLevelsButton";
/// The game screen's trivia button, which opens the chapter list.
constexpr const char* kTriviaButton = "UI/TriviaQuizButton/Image";
/// The pre-event bar's button to its info panel, and that panel's close button.
constexpr const char* kPreEventBarButton = "UI/PreChristmasEventBar/SubMain/InfoButton";
constexpr const char* kPreEventInfoClose = "UI/PreChristmasInfoPanel/SubMain/CloseButton";
/// The HUD control that offers the timed challenge, and the challenge's icon to its info page.
constexpr const char* kChallengeButton = "UI/TimeEventPanel/ChallengeButton";
constexpr const char* kChallengeIcon = "UI/TimeEventPanel/EventIcon";

const char* KindName(MechanicType type) {
    switch (type) {
    case MechanicType::Draw:
        return "draw";
    case MechanicType::Eraser:
        return "erase";
    case MechanicType::XRay:
        return "x-ray";
    case MechanicType::Tap:
        return "tap";
    case MechanicType::Drag:
        return "drag";
    }
    // The switch has no default, which lets a compiler warn when a new mechanic type has no name;
    // this return serves values outside the listed ones.
    return "unknown";
}

} // namespace

// The sinks and the subscriptions all capture `this`, so the autoplayer has to stay at one address
// while they live. Making a sink only stores the pointer; nothing is narrated until a mode steps.
Autoplayer::Autoplayer(AutoplaySettings settings)
    : settings_(std::move(settings)), decisionLevels_(NarrationSink()), trivia_(NarrationSink()),
      leftOrRight_(NarrationSink()), mission_(NarrationSink()), challenge_(NarrationSink()) {
    const auto& root = GameManager::Instance;
    if (root && root->EventManager) {
        subscriptions_.emplace_back(root->EventManager->OnPlayScreen, [this] {
            if (const auto levels = Levels()) inPlay_ = levels->CurrentLevel;
        });
    }
    subscriptions_.emplace_back(LevelBase::OnShowNextLevelPanelWithLevelType(),
                                [this](LevelMode, float delay) {
                                    // Calls are counted rather than flagged because PlayLevel
                                    // compares the total with what the level expects. The delay
                                    // kept is that of the latest call.
                                    ++completions_;
                                    delay_ = delay;
                                    Narrate("completion call " + std::to_string(completions_) +
                                            ", delay " + Seconds(delay));
                                });
    // A level already in play when the autoplayer starts is the first one it plays.
    if (const auto levels = Levels(); levels && levels->CurrentLevel) {
        // The play-screen event for this level has already passed, so without this line
        // WaitForLevel would sit out its time limit on a level that is on screen.
        inPlay_ = levels->CurrentLevel;
    }
}

// Puts `names` in the remote values as the game's level order, keeping every other value and the
// order id already set. It has to run before the game reads its order.
void Autoplayer::ServeLevelOrder(const std::vector<std::string>& names) {
    nlohmann::json values = sdk::RemoteValues::All();
    // Indexing a JSON array, string or number by key would throw, so anything but an object is
    // replaced by an empty one.
    if (!values.is_object()) values = nlohmann::json::object();
    long long id = 1;
    if (const auto it = values.find("levelOrderId"); it != values.end()) {
        id = sdk::RemoteValues::AsLong(*it).value_or(1);
    }
    values["levelOrderId"] = id;
    // The order is stored as JSON text, not as a nested object, and under two key spellings. With
    // id 3 and names a and b, both "LevelOrderText: 3" and "LevelOrder_3" hold
    // `{"NewList":["a","b"]}`.
    const auto order = nlohmann::json{{"NewList", names}}.dump();
    values["LevelOrderText: " + std::to_string(id)] = order;
    values["LevelOrder_" + std::to_string(id)] = order;
    sdk::RemoteValues::Set(values);
}

std::vector<std::string> Autoplayer::ShippedLevelNames() {
    auto keys = LevelCatalogKeys();
    // Removes as many characters as the prefix has without comparing them, so each catalog key
    // must begin with it. Play puts the prefix back to form the asset it expects.
    for (auto& key : keys) key.erase(0, kLevelKeyPrefix.size());
    return keys;
}

// Plays the names in order and returns the reports in the order `onLevel` received them. The game
// chooses what loads; the names only say what is expected, so they must match the order the game
// is running.
std::vector<AutoplayLevelReport>
Autoplayer::Play(const std::vector<std::string>& names,
                 const std::function<void(const AutoplayLevelReport&)>& onLevel) {
    std::vector<AutoplayLevelReport> reports;
    OwnUnlimitedHints();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // TakeCompleted is called after this returns, so it collects just the side levels finished
        // during this level.
        auto report = PlayLevel(names[i]);
        // The side modes' levels played on the way come before the level they came up in.
        for (auto sideLevels : {decisionLevels_.TakeCompleted(), trivia_.TakeCompleted()}) {
            // The elements of the braced list are const, so the loop above copies each vector; the
            // reports are then moved out of that copy.
            for (auto& side : sideLevels) {
                reports.push_back(std::move(side));
                if (onLevel) onLevel(reports.back());
            }
        }
        reports.push_back(std::move(report));
        if (onLevel) onLevel(reports.back());
        // An empty class name is the sign that PlayLevel had no level to play. A level that came
        // up but failed has its name set, and the run goes on.
        if (!reports.back().level.empty()) continue;
        // Nothing came into play: the game's road is lost, so the rest are not played.
        for (std::size_t rest = i + 1; rest < names.size(); ++rest) {
            AutoplayLevelReport skipped;
            skipped.asset = std::string(kLevelKeyPrefix) + names[rest];
            // If the first of three names never comes into play, the other two still get a report
            // each, so the result accounts for all three names.
            skipped.error = "not played: the run stopped at " + names[i];
            reports.push_back(skipped);
            if (onLevel) onLevel(reports.back());
        }
        break;
    }
    return reports;
}

// Opens a chapter from its hub card and plays what is left of it through Play. A failure before
// that gives exactly one report, with only the error set, which also goes to `onLevel`.
std::vector<AutoplayLevelReport>
Autoplayer::PlayChapter(int chapterIndex,
                        const std::function<void(const AutoplayLevelReport&)>& onLevel) {
    const auto failed = [&onLevel](std::string error) {
        AutoplayLevelReport report;
        report.error = std::move(error);
        if (onLevel) onLevel(report);
        return std::vector<AutoplayLevelReport>{report};
    };
    const auto& root = GameManager::Instance;
    const auto manager = root ? root->SpecialLevelsManager : engine::Ref<SpecialLevelsManager>();
    if (!manager) return failed("the scene has no special-levels manager");
    std::shared_ptr<SpecialLevelChapter> chapter;
    for (const auto& entry : manager->GetAllSpecialLevelChapters()) {
        if (entry && entry->index == chapterIndex) chapter = entry;
    }
    const std::string which = "chapter " + std::to_string(chapterIndex);
    if (!chapter) return failed("no " + which + " in the active chapter set");
    // The level manager resumes after the chapter's last played level.
    const int next = engine::StoredPreferences::GetInt(chapter->chapterPrompt, -1) + 1;
    if (next >= static_cast<int>(chapter->specialLevelids.size())) {
        return failed(which + " has no level left to play");
    }
    // The pick waits for the load that the last next press started, so it replaces a level in
    // play rather than racing that load.
    if (!WaitForLevel()) return failed("no level came into play before " + which + " opened");
    // Marks the current level as dealt with, so the first wait inside Play holds out for the level
    // the hub card brings.
    previous_ = inPlay_;
    if (!chapter->IsUnlocked()) {
        // Raises the unlock bonus to at least 1 and leaves a larger one as it is; this is done
        // before the hub opens and its card is pressed.
        ChristmasEventManager::SetSpecialLevelUnlockBonus(
            std::max(1, ChristmasEventManager::SpecialLevelUnlockBonus()));
    }
    engine::Ref<SpecialLevelsPopup> hub;
    if (auto refusal = OpenHub(hub)) return failed(which + ": " + *refusal);
    engine::Ref<JBLevelCard> card;
    if (const auto& group = hub->jbLevelsCardHandler; group && group->content) {
        // The hub's cards hold their own copies of the chapters.
        for (const auto& each :
             group->content->GetSceneObject()->GetComponentsInChildren<JBLevelCard>(true)) {
            if (each->Chapter() && each->Chapter()->index == chapterIndex) card = each;
        }
    }
    if (!card) return failed("the special-levels hub shows no card for " + which);
    if (auto refusal = PressWhenReady(card->Button, "the hub card of " + which)) {
        return failed(*refusal);
    }
    Narrate(which + " opened from its hub card: " + chapter->chapterPrompt);
    // Only the levels from `next` on are expected, matching the place where the game resumes the
    // chapter.
    const std::vector<std::string> names(chapter->specialLevelids.begin() + next,
                                         chapter->specialLevelids.end());
    return Play(names, onLevel);
}

// Finds a control by path and presses it, waiting up to `loadSeconds` for it to take presses. The
// path is resolved once, before that wait, so the object has to exist at the call even if it is
// still hidden.
std::optional<std::string> Autoplayer::PressControl(const std::string& path) {
    const auto& root = GameManager::Instance;
    if (!root) return "the game scene is not up";
    const auto object = root->GetTransform()->Find(path);
    const auto control =
        object ? object->GetComponent<engine::Selectable>() : engine::Ref<engine::Selectable>();
    if (auto refusal = PressWhenReady(control, path)) return refusal;
    Narrate("pressed " + path);
    return std::nullopt;
}

// Holds one visit at a time: setting another replaces one that has not run. It runs when a level
// next shows its next-level panel, so levels that time out or end as left-or-right leave it
// pending.
void Autoplayer::BeforeNextOnce(std::function<std::optional<std::string>()> visit) {
    beforeNext_ = std::move(visit);
}

// Short-circuiting lets only the first busy mode act in a step; those after it are not stepped
// until it answers false. The order here is therefore their priority.
bool Autoplayer::StepSideModes() {
    return decisionLevels_.Step() || trivia_.Step() || leftOrRight_.Step() || mission_.Step() ||
           challenge_.Step();
}

// Steps the side modes until none of them claims the screen, for at most `levelSeconds`. It
// returns at once when no mode is busy at the call.
std::optional<std::string> Autoplayer::PlaySideModes() {
    const double startedAt = Now();
    while (StepSideModes()) {
        if (Now() - startedAt >= settings_.levelSeconds) {
            return "a side mode still holds the screen after " + Seconds(settings_.levelSeconds) +
                   "; " + Holding();
        }
        Step();
    }
    return std::nullopt;
}

// Opens a screen, runs the optional check, closes the screen and confirms that it went. The same
// `shown` test serves both waits, so it must turn false again once the screen closes. A failed
// check returns before the close press and leaves the screen open.
std::optional<std::string> Autoplayer::VisitScreen(
    const std::string& which, const std::string& openPath, const std::function<bool()>& shown,
    const std::function<std::optional<std::string>()>& check,
    const std::function<engine::Ref<engine::Selectable>()>& close, const std::string& closeName) {
    if (auto refusal = PressControl(openPath)) return refusal;
    const auto waitFor = [this](const std::function<bool()>& done) {
        const double startedAt = Now();
        // The condition is tested before the clock, so a screen that appears on the very last step
        // still counts.
        while (!done()) {
            if (Now() - startedAt >= settings_.loadSeconds) return false;
            Step();
        }
        return true;
    };
    if (!waitFor(shown)) return "the " + which + " did not open";
    Narrate(which + " open");
    if (check) {
        if (auto failure = check()) return failure;
    }
    // The close control is asked for only now, because some callers can find it only while their
    // screen is up.
    if (auto refusal = PressWhenReady(close(), closeName)) return refusal;
    if (!waitFor([&shown] { return !shown(); })) return "the " + which + " did not close";
    Narrate(which + " closed through " + closeName);
    return std::nullopt;
}

// Opens the trivia chapter list, makes sure it created at least one chapter controller and closes
// it again. The list must already be in the scene; only its shown state changes.
std::optional<std::string> Autoplayer::VisitTriviaList() {
    const auto& root = GameManager::Instance;
    const auto list = root && root->UiManager ? root->UiManager->triviaQuizContentPanel
                                              : engine::Ref<TriviaQuizContentPanel>();
    if (!list) return "the scene has no trivia chapter list";
    if (!WaitForLevel()) return "no level came into play before the trivia button; " + Holding();
    return VisitScreen(
        "trivia chapter list", kTriviaButton, [list] { return list && list->isPanelShown; },
        [&root]() -> std::optional<std::string> {
            if (!root->TriviaQuizManager ||
                root->TriviaQuizManager->CreatedCardControllers().empty())
                return "the trivia chapter list shows no chapter";
            return std::nullopt;
        },
        [list] { return list ? list->closeButton : engine::Ref<engine::Button>(); },
        "TriviaQuizContentPanel.closeButton");
}

// Opens the info panel from the pre-event bar and closes it again. The empty argument passed to
// VisitScreen means there is no check on what the panel shows.
std::optional<std::string> Autoplayer::VisitPreEventBar() {
    const auto& root = GameManager::Instance;
    const auto info = root && root->UiManager ? root->UiManager->PreChristmasInfoPanel
                                              : engine::Ref<PreChristmasInfoPanel>();
    if (!info) return "the scene has no pre-event info panel";
    if (!WaitForLevel()) return "no level came into play before the pre-event bar; " + Holding();
    const auto close = [&root]() {
        const auto object = root->GetTransform()->Find(kPreEventInfoClose);
        return object ? object->GetComponent<engine::Selectable>()
                      : engine::Ref<engine::Selectable>();
    };
    return VisitScreen(
        "pre-event info panel", kPreEventBarButton,
        [info] { return info && info->IsObjectActive(); }, {}, close, kPreEventInfoClose);
}

// Accepts the challenge offer and confirms that a challenge runs. From then on LevelModeOfPlay
// reports main levels as "challenge", unless a mission runs too.
std::optional<std::string> Autoplayer::StartChallenge() {
    if (!WaitForLevel()) return "no level came into play before the challenge; " + Holding();
    if (auto refusal = PressControl(kChallengeButton)) return refusal;
    const double startedAt = Now();
    engine::Ref<TimeEventOfferPage> offer;
    // Searched for by type again on each pass, so the offer page need not exist when the button is
    // pressed.
    while (!(offer = engine::SceneObject::FindObjectOfType<TimeEventOfferPage>())) {
        if (Now() - startedAt >= settings_.loadSeconds) return "the challenge offer did not open";
        Step();
    }
    if (auto refusal = PressWhenReady(offer->_startButton, "TimeEventOfferPage._startButton"))
        return refusal;
    // No step is taken between the press and this test, so the challenge has to be running by the
    // time the click returns.
    if (!ChallengeAutoplay::Running()) return "the challenge offer's start did not start one";
    Narrate("challenge started from its offer");
    return std::nullopt;
}

std::optional<std::string> Autoplayer::VisitChallengeInfo() {
    // The page is looked up afresh at each use instead of being kept, so finding one means open
    // and finding none means closed.
    const auto info = [] { return engine::SceneObject::FindObjectOfType<TimeEventInfoPanel>(); };
    return VisitScreen(
        "challenge info page", kChallengeIcon, [info] { return static_cast<bool>(info()); }, {},
        [info]() -> engine::Ref<engine::Selectable> {
            const auto page = info();
            return page ? page->_continueButton : engine::Ref<CustomButton>();
        },
        "TimeEventInfoPanel._continueButton");
}

// Waits for the promotion card to show by itself, checks that its picture has loaded and closes it
// through the background. Nothing is pressed to open it.
std::optional<std::string> Autoplayer::VisitCrossPromoCard() {
    const auto& root = GameManager::Instance;
    const auto manager = root ? root->crossPromoManager : engine::Ref<CrossPromoManager>();
    if (!manager || !manager->crossPromoCard) return "the scene has no cross-promotion card";
    const auto& card = manager->crossPromoCard;
    // Shown: its background on, the card scaled in (after a short delay) to full size.
    const auto shown = [&manager, &card] {
        return manager->crossPromoBg && manager->crossPromoBg->Enabled() &&
               card->GetSceneObject()->ActiveInHierarchy() &&
               card->GetTransform()->LocalScale().x >= 0.99f;
    };
    const double startedAt = Now();
    while (!shown()) {
        if (Now() - startedAt >= settings_.loadSeconds)
            return "the cross-promotion card did not show";
        Step();
    }
    const auto picture = card->image && card->image->image ? card->image->image->GetTexture()
                                                           : std::shared_ptr<engine::Texture>();
    // A texture of zero width counts as no image, so a picture object without content does not
    // pass.
    if (!picture || picture->Width() == 0) return "the cross-promotion card shows no image";
    Narrate("cross-promotion card: an image of " + std::to_string(picture->Width()) + " by " +
            std::to_string(picture->Height()));
    if (auto refusal = PressWhenReady(manager->crossPromoClickableBackground,
                                      "CrossPromoManager.crossPromoClickableBackground")) {
        return refusal;
    }
    while (manager->crossPromoBg->Enabled()) {
        if (Now() - startedAt >= settings_.loadSeconds)
            return "the cross-promotion card did not close";
        Step();
    }
    Narrate("cross-promotion card closed through the background");
    return std::nullopt;
}

// Opens the hub and presses the first card of `group`. Trivia and decision cards are played to
// their end here; a left-or-right card only brings its level up.
std::optional<std::string> Autoplayer::PlayFromHubCard(HubGroup group) {
    if (!WaitForLevel()) return "no level came into play before the hub opened; " + Holding();
    // The hub releases that level: the one played next is the one the card brings.
    previous_ = inPlay_;
    engine::Ref<SpecialLevelsPopup> hub;
    if (auto refusal = OpenHub(hub)) return refusal;
    // Left-or-right is the starting choice and the two branches below replace it, so a group added
    // to the enum would open this one unless it gets its own branch.
    engine::Ref<BaseSpecialLevelsCardHandler> cards = hub->leftOrRightLevelCardHandler;
    std::string which = "left-or-right";
    if (group == HubGroup::Trivia) {
        cards = hub->triviaLevelsCardHandler;
        which = "trivia";
    } else if (group == HubGroup::Decision) {
        cards = hub->animalLevelsCardHandler;
        which = "decision";
    }
    const auto card =
        cards && cards->content
            ? cards->content->GetSceneObject()->GetComponentInChildren<BaseLevelCard>(true)
            : engine::Ref<BaseLevelCard>();
    if (!card) return "the special-levels hub shows no " + which + " card";
    if (auto refusal = PressWhenReady(card->Button, "the hub's " + which + " card")) return refusal;
    Narrate(which + " card pressed in the special-levels hub");
    // A left-or-right level is played by PlayLevel, which finds it as the next level in play
    // because `previous_` was set above.
    return group == HubGroup::LeftOrRight ? std::nullopt : PlaySideModes();
}

// Brings the special-levels hub up and hands it over in `hub`, which is filled only on success. An
// already open hub is used as it is, without pressing the buttons that lead to it.
std::optional<std::string> Autoplayer::OpenHub(engine::Ref<SpecialLevelsPopup>& hub) {
    const auto& root = GameManager::Instance;
    const auto popups = root ? root->popupManager : engine::Ref<game::PopupManager>();
    if (!popups) return "the scene has no popup manager";
    // The second button is on the home page that the first one leads to, so the order matters, and
    // PressControl waits for each to take presses.
    if (!popups->IsOpen(PopupType::SpecialLevels)) {
        if (auto refusal = PressControl(kHomePageButton)) return refusal;
        if (auto refusal = PressControl(kHubOpener)) return refusal;
    }
    const double startedAt = Now();
    while (!popups->IsOpen(PopupType::SpecialLevels)) {
        if (Now() - startedAt >= settings_.loadSeconds) {
            return "the special-levels hub did not open; " + Holding();
        }
        Step();
    }
    hub = popups->Get(PopupType::SpecialLevels).As<SpecialLevelsPopup>();
    if (!hub) return "the special-levels popup is no hub";
    Narrate("special-levels hub open");
    return std::nullopt;
}

// Plays the next level that comes up and reports on it; `name` is only what the caller expects. It
// returns after moving the game on, through the next button, SkipLevel or the left-or-right mode
// itself, or with an empty `level` when nothing came up.
AutoplayLevelReport Autoplayer::PlayLevel(const std::string& name) {
    AutoplayLevelReport report;
    report.asset = std::string(kLevelKeyPrefix) + name;
    completions_ = 0;
    delay_ = 0.f;
    lastMechanic_ = {};
    // Far enough in the past for the debounce wait in MakeMove to be over for any repeat delay.
    lastMoveAt_ = -1e9;
    recipeMoves_ = 0;
    leftOrRight_.Reset();
    declineRefused_.reset();
    decisionLevels_.ForgetHolding();
    trivia_.ForgetHolding();
    leftOrRight_.ForgetHolding();
    mission_.ForgetHolding();
    challenge_.ForgetHolding();
    if (!WaitForLevel()) {
        report.error =
            "no level came into play within " + Seconds(settings_.loadSeconds) + "; " + Holding();
        return report;
    }
    auto level = inPlay_;
    previous_ = level;
    report.level = ClassName(*level);
    // A wrong level is still played, so the run keeps going, and is reported under the key that
    // did load. The error set here stays through the later `!report.error` tests.
    if (const auto loaded = CurrentAssetKey(); loaded != report.asset) {
        report.error = "the game loaded " + (loaded.empty() ? "no known asset" : loaded) +
                       " instead of " + report.asset;
        report.asset = loaded;
    }
    report.mode = LevelModeOfPlay();
    Narrate("level in play: " + report.asset + " (" + report.level + ", " + report.mode + ")");

    const double startedAt = Now();
    const double cpuAtStart = ThreadCpuMs();
    std::optional<std::string> problem;
    // The first move is due at once; later ones wait `settleSeconds` after the move before them
    // has ended.
    double nextMoveAt = startedAt;
    while (!PanelShown() && !leftOrRight_.Completed() &&
           Now() - startedAt < settings_.levelSeconds) {
        // While a side mode holds the screen the level gets no move, since a gesture would land on
        // whatever covers it. The time still counts toward `levelSeconds`.
        if (StepSideModes()) {
            Step();
            continue;
        }
        // The reference turns empty when the game releases the level while it is being played, and
        // the reloaded one takes its place.
        if (!level && !AdoptReloadedLevel(level)) break;
        // After the first completion call no more moves are made; the loop only steps until the
        // panel shows.
        if (completions_ == 0 && Now() >= nextMoveAt) {
            // Overwritten on each attempt and cleared by a move that succeeds, so the give-up text
            // names only what stopped the latest move.
            problem = NextMove();
            if (problem) Narrate(*problem);
            nextMoveAt = Now() + settings_.settleSeconds;
        }
        Step();
    }
    // Measured before the visit and the next press, so neither adds to the level's time.
    report.simSeconds = Now() - startedAt;
    report.cpuMs = ThreadCpuMs() - cpuAtStart;
    report.completions = completions_;
    report.delay = delay_;
    report.completed = PanelShown();
    if (leftOrRight_.Completed()) {
        // Its snapshot page has moved the game on already; no completion call, no delay.
        report.completed = true;
        report.completions = 1;
        report.delay = std::nullopt;
        // This mode finishes without completion calls, so even one such call here is an error.
        if (completions_ != 0 && !report.error)
            report.error = "completed by time " + std::to_string(completions_) + " times";
        Narrate("left-or-right level done: " + report.asset);
        return report;
    }
    if (report.completed) {
        // Has to be read before PressNext, which moves the game on and may take the level with it.
        if (level) report.finalAnimation = TrackZeroAnimation(*level);
        Narrate("next-level panel: " + report.asset);
        // The exchange empties the member before the visit runs, so it runs once and may itself
        // set up another.
        if (const auto visit = std::exchange(beforeNext_, {})) {
            if (auto failure = visit(); failure && !report.error) report.error = failure;
        }
        const auto expected = level ? level->GetSceneObject()->GetComponent<ExpectedCompletions>()
                                    : engine::Ref<ExpectedCompletions>();
        // Without an ExpectedCompletions component exactly one call is right. With a Count of 2,
        // two calls pass and one gives "completed 1 times".
        if (completions_ != (expected ? expected->Count : 1) && !report.error) {
            report.error = "completed " + std::to_string(completions_) + " times";
        }
        if (auto refusal = PressNext()) {
            // Replaces any earlier error, because a game that cannot move on matters to the levels
            // after this one as well.
            report.error = *refusal;
            Narrate("gave up: " + *refusal);
            SkipLevel();
        }
        return report;
    }
    if (!report.error) {
        // Tells two failures apart: a completion call without a panel, and no completion at all.
        // Only the second names the last move's problem; both end with what is open or refusing
        // presses.
        report.error = (completions_ > 0 ? "completed, but no next-level panel within " +
                                               Seconds(settings_.levelSeconds)
                                         : "not complete after " + Seconds(settings_.levelSeconds) +
                                               (problem ? " (" + *problem + ")" : std::string())) +
                       "; " + Holding();
    }
    Narrate("gave up: " + *report.error);
    SkipLevel();
    return report;
}

// Picks up the level the game loaded again after releasing the one in play. The recipe restarts at
// move 0, while the completion count and the time limit carry on, so both loads share one report.
bool Autoplayer::AdoptReloadedLevel(engine::Ref<LevelBase>& level) {
    if (!WaitForLevel()) return false;
    level = previous_ = inPlay_;
    lastMechanic_ = {};
    recipeMoves_ = 0;
    Narrate("level in play again: " + CurrentAssetKey());
    return true;
}

bool Autoplayer::WaitForLevel() {
    const double startedAt = Now();
    // A level counts only when it differs from `previous_`. The level just played stays in
    // `inPlay_` until the play-screen event replaces it, and without this test it would be taken
    // for the new one.
    while (!inPlay_ || inPlay_ == previous_) {
        if (Now() - startedAt >= settings_.loadSeconds) return false;
        Step();
    }
    return true;
}

// Makes hints free for the run, because FollowHint spends one on each move. Failing here is only
// narrated, as levels with a recipe need no hints.
void Autoplayer::OwnUnlimitedHints() {
    auto& inventory = framework::Holdra::Instance();
    // A start-up that leaves the inventory alone has it started here.
    if (inventory.State().Value() == framework::InitializationResult::NotInitialized) {
        inventory.Initialize();
    }
    const double startedAt = Now();
    while (!inventory.Ready() && Now() - startedAt < settings_.loadSeconds) Step();
    const auto& root = GameManager::Instance;
    const auto iap = root ? root->iapManager : engine::Ref<game::IAPManager>();
    const auto item = iap ? iap->UnlimitedHintsItem() : nullptr;
    // Added only when not owned yet, so repeated Play calls do not add it again. Ownership is then
    // asked for again rather than assumed.
    if (item && !iap->IsUnlimitedHintPurchased()) framework::Holdra::AddItem(item->Id());
    if (!iap || !iap->IsUnlimitedHintPurchased()) {
        Narrate("the unlimited-hints item could not be owned: hints are paid");
    }
}

// Uses one hint and makes the move it shows. Each early return leaves the level as it was, and
// PlayLevel tries again after `settleSeconds`.
std::optional<std::string> Autoplayer::FollowHint() {
    const auto& root = GameManager::Instance;
    const auto manager = root ? root->hintManager : engine::Ref<game::HintManager>();
    if (!manager) return "the scene has no hint manager";
    const auto level = inPlay_;
    if (!level || !level->LevelHint) return "the level has no hint list";
    if (!manager->CanActivateHint()) return "no live hint";
    manager->SetHintType();
    manager->UseHint();
    // Read after UseHint, since the hint list names the hint on show only once one has been
    // activated.
    const auto hint = level->LevelHint->currentHint;
    if (!hint) return "the hint showed nothing";
    return MakeMove(hint->mechanicBase, HintPath(*hint),
                    "hint " + std::to_string(HintBase::GetHintIndex(hint)));
}

// Collects the hint's locations in their order as world points, the form the gestures take. Empty
// entries are skipped, so the path can be shorter than the list, or empty.
std::vector<engine::Vector3> Autoplayer::HintPath(const HintBase& hint) {
    std::vector<engine::Vector3> path;
    for (const auto& location : hint.Locations) {
        if (location) path.push_back(location->Position());
    }
    return path;
}

// A recipe on the level's object takes the place of the hints altogether; the two are not mixed
// within a level.
std::optional<std::string> Autoplayer::NextMove() {
    const auto recipe = inPlay_ ? inPlay_->GetSceneObject()->GetComponent<SolutionRecipe>()
                                : engine::Ref<SolutionRecipe>();
    return recipe ? FollowRecipe(*recipe) : FollowHint();
}

// Makes the recipe's next move, or says what it is waiting for. The waiting returns come before
// the counter moves, so the same entry is tried again later.
std::optional<std::string> Autoplayer::FollowRecipe(const SolutionRecipe& recipe) {
    const std::string which = "recipe move " + std::to_string(recipeMoves_);
    // Recipes are not repeated: with three moves, index 3 ends here, and the level must then
    // complete by itself within its time.
    if (recipeMoves_ >= recipe.Moves.size()) return "the recipe's moves are all made";
    const auto& mechanic = recipe.Moves[recipeMoves_];
    if (!mechanic) return which + " names no mechanic";
    if (!mechanic->GetSceneObject()->ActiveInHierarchy()) {
        return which + " waits for " + mechanic->GetSceneObject()->Name() + " to show";
    }
    // A tap switched off for a while (an opening, a scene still playing) takes no press yet.
    if (const auto button = mechanic->GetComponent<CustomButton>();
        button && !(button->Enabled() && button->isEnabled() && button->Interactable())) {
        return which + " waits for " + mechanic->GetSceneObject()->Name() + " to take presses";
    }
    // So does an item that takes no drag yet (a board the level still sets up).
    if (const auto item = mechanic.As<DraggableMechanic>(); item && !item->IsMechanicComplete &&
                                                            item->dragComponent &&
                                                            !item->dragComponent->Enabled()) {
        return which + " waits for " + mechanic->GetSceneObject()->Name() + " to take drags";
    }
    // A drag goes the recipe's own way for the move, else the way its own hint shows.
    std::vector<engine::Vector3> path;
    // `Paths` runs parallel to `Moves` but may be shorter. A missing or empty entry falls through
    // to the hint's path.
    const auto way = recipeMoves_ < recipe.Paths.size() ? recipe.Paths[recipeMoves_]
                                                        : engine::Ref<engine::SceneObject>();
    if (way && way->GetTransform()->ChildCount() == 0) {
        if (!way->ActiveInHierarchy()) return which + " waits for " + way->Name() + " to show";
        // An object without children is itself the only point. With children, the points are the
        // children in order and its own position is not used.
        path.push_back(way->GetTransform()->Position());
    } else if (way) {
        const auto points = way->GetTransform();
        for (int i = 0; i < points->ChildCount(); ++i)
            path.push_back(points->GetChild(i)->Position());
    } else if (inPlay_->LevelHint) {
        for (const auto& pair : inPlay_->LevelHint->_hintData) {
            // There is no break, so the last matching pair gives the path. With no match the path
            // stays empty, which only a tap can do without.
            if (pair.mechanicBase == mechanic && pair.hintBase) path = HintPath(*pair.hintBase);
        }
    }
    // `HoldSeconds` may be shorter than `Moves` too; a missing entry means 0, an ordinary tap.
    const float hold =
        recipeMoves_ < recipe.HoldSeconds.size() ? recipe.HoldSeconds[recipeMoves_] : 0.f;
    // Advanced before the gesture, so a move that MakeMove refuses is passed over instead of being
    // tried for the rest of the level.
    ++recipeMoves_;
    return MakeMove(mechanic, path, which, hold);
}

// Performs one move with the gesture that fits the mechanic. `path` holds world points and is
// ignored for taps, which land on the mechanic's own position. `holdSeconds` matters only for
// taps.
std::optional<std::string> Autoplayer::MakeMove(const engine::Ref<MechanicBase>& mechanic,
                                                const std::vector<engine::Vector3>& path,
                                                const std::string& which, float holdSeconds) {
    if (!mechanic) return which + " has no mechanic";
    if (mechanic == lastMechanic_) {
        // The same mechanic again: wait out the game's tap debounce first.
        while (Now() < lastMoveAt_ + settings_.repeatSeconds) Step();
    }
    const auto type = mechanic->GetMechanicType();
    Narrate(which + ": " + KindName(type) + " " + mechanic->GetSceneObject()->Name() +
            (type == MechanicType::Tap ? std::string()
                                       : " along " + std::to_string(path.size()) + " points"));
    lastMechanic_ = mechanic;
    if (type == MechanicType::Tap && holdSeconds > 0.f) {
        AutoplayGestures::Hold(*mechanic, mechanic->GetTransform()->Position(), holdSeconds);
    } else if (type == MechanicType::Tap) {
        AutoplayGestures::Tap(*mechanic, mechanic->GetTransform()->Position());
    } else if (path.empty()) {
        // Stops every kind but taps here, so the gestures below receive at least one point.
        return which + " (" + KindName(type) + ") has no path";
    } else if (type == MechanicType::Drag || type == MechanicType::XRay) {
        AutoplayGestures::Drag(*mechanic, path);
    } else if (type == MechanicType::Eraser) {
        const auto eraser = mechanic.As<Eraser>();
        const auto meter = eraser ? eraser->eraseMeter : engine::Ref<engine::EraseProgress>();
        // The finger lifts as soon as the erase meter has reported. Without a meter the test stays
        // false and all `scrubPasses` are made.
        AutoplayGestures::Scrub(*mechanic, path, settings_.scrubPasses,
                                [meter] { return meter && meter->HasReported(); });
    } else {
        AutoplayGestures::Stroke(*mechanic, path);
    }
    // Taken after the gesture, which itself steps the engine, so the repeat delay runs from the
    // release and not from the press.
    lastMoveAt_ = Now();
    return std::nullopt;
}

// Moves the game on from the next-level panel, declining the rate-us prompt first when it is open.
std::optional<std::string> Autoplayer::PressNext() {
    // The rate-us prompt covers the level; the autoplayer declines it as a player would.
    const auto& root = GameManager::Instance;
    if (root && root->popupManager && root->popupManager->IsOpen(PopupType::RateUs)) {
        const auto rateUs = root->popupManager->Get(PopupType::RateUs).As<RateUsPopup>();
        if (auto refusal =
                PressWhenReady(rateUs ? rateUs->noThanksBtn : nullptr, "RateUsPopup.noThanksBtn")) {
            return refusal;
        }
        Narrate("rate-us popup declined");
    }
    const auto panel = Panel();
    if (!panel) return "the scene has no next-level panel";
    // A panel that moved the game on by itself needs no press.
    return PressWhenReady(panel->nextLevelButton, "NextLevelPanel.nextLevelButton", PanelShown);
}

// Presses `control` as soon as it takes presses, waiting up to `loadSeconds`. `waiting` is
// optional and tells whether the press is still needed; when it turns false during the wait, that
// counts as success and nothing is pressed.
std::optional<std::string>
Autoplayer::PressWhenReady(const engine::Ref<engine::Selectable>& control, const std::string& name,
                           const std::function<bool()>& waiting) {
    const double startedAt = Now();
    auto refusal = AutoplayPress::Refusal(control, name);
    // A control that is ready on the first test is pressed without a step. Otherwise the refusal
    // is renewed after each step, so a timeout reports the latest reason.
    while (refusal && (!waiting || waiting()) && Now() - startedAt < settings_.loadSeconds) {
        Step();
        refusal = AutoplayPress::Refusal(control, name);
    }
    if (refusal && waiting && !waiting()) return std::nullopt;
    return refusal ? refusal : AutoplayPress::Press(control, name);
}

// Describes what may be blocking the game, for failure messages. With one popup open and one
// refusal kept it reads "open: Shop; waiting: the control X is hidden".
std::string Autoplayer::Holding() const {
    std::string open;
    const auto& root = GameManager::Instance;
    if (root && root->popupManager) {
        for (const auto& [type, popup] : root->popupManager->OpenPopups()) {
            open += (open.empty() ? "" : ", ") +
                    (popup ? popup->GetSceneObject()->Name()
                           : "a popup of type " + std::to_string(static_cast<int>(type)));
        }
    }
    std::string text = open.empty() ? "no popup open" : "open: " + open;
    // Addresses can be taken because each Holding() returns a reference to the mode's own member,
    // not a temporary.
    for (const auto* refused :
         {&declineRefused_, &decisionLevels_.Holding(), &trivia_.Holding(), &leftOrRight_.Holding(),
          &mission_.Holding(), &challenge_.Holding()}) {
        if (*refused) text += "; waiting: " + **refused;
    }
    return text;
}

// Leaves a level that could not be finished or left by its button. The level is recorded as the
// last played before the next one is asked for, so the order of the two calls matters.
void Autoplayer::SkipLevel() {
    const auto levels = Levels();
    const auto& root = GameManager::Instance;
    if (!levels || !root || !root->StreamingManager) return;
    levels->SetLastPlayedLevelIndex(levels->CurrentLevelIndex());
    root->StreamingManager->ClickNextLevelBtn();
}

// The step that the waits in this class go through. Chapter offers and the connectivity notice are
// handled right after the engine has moved, so either can be dealt with while something else is
// awaited.
void Autoplayer::Step() {
    engine::Engine::Current().Step(settings_.frameSeconds);
    DeclineChapterOffer();
    connectivityNotice_.Step();
}

// Closes the special-levels offer whenever it is open, without waiting, because it runs inside
// Step and a wait here would call Step again.
void Autoplayer::DeclineChapterOffer() {
    const auto& root = GameManager::Instance;
    const auto popups = root ? root->popupManager : engine::Ref<game::PopupManager>();
    if (!popups || !popups->IsOpen(PopupType::SpecialLevelsOffer)) return;
    const auto offer = popups->Get(PopupType::SpecialLevelsOffer).As<SpecialLevelsOfferPopup>();
    if (!offer) return;
    declineRefused_ =
        AutoplayPress::Refusal(offer->closeButton, "SpecialLevelsOfferPopup.closeButton");
    // A close button that is not ready is left for the next step. The reason stays in
    // `declineRefused_`, where Holding picks it up for failure messages.
    if (declineRefused_) return;
    Narrate("chapter offer declined");
    declineRefused_ =
        AutoplayPress::Press(offer->closeButton, "SpecialLevelsOfferPopup.closeButton");
}

// The sink goes through Narrate, so the side modes' lines get the same time stamp and stay silent
// when no narration is set.
AutoplayNarrator::Sink Autoplayer::NarrationSink() {
    return [this](const std::string& line) { Narrate(line); };
}

void Autoplayer::Narrate(const std::string& line) const {
    if (!settings_.narrate) return;
    char stamp[24];
    // The fixed width keeps the lines aligned: 12.345 is padded to eight characters and gives "[
    // 12.345] ".
    std::snprintf(stamp, sizeof stamp, "[%8.3f] ", engine::Time::Elapsed());
    settings_.narrate(stamp + line);
}

} // namespace game
