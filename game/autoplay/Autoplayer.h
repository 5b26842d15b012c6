#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/util/Event.h"
#include "game/autoplay/AutoplayNarrator.h"
#include "game/autoplay/AutoplayReport.h"
#include "game/autoplay/ChallengeAutoplay.h"
#include "game/autoplay/ConnectivityNoticeAutoplay.h"
#include "game/autoplay/DecisionLevelAutoplay.h"
#include "game/autoplay/LeftOrRightAutoplay.h"
#include "game/autoplay/MissionAutoplay.h"
#include "game/autoplay/TriviaAutoplay.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Selectable;
} // namespace engine

namespace game {

class HintBase;
class LevelBase;
class MechanicBase;
class SolutionRecipe;
class SpecialLevelsPopup;

/// How the autoplayer paces itself and when it gives a level up. Seconds are simulated.
struct AutoplaySettings {
    /// Longest play of one level, from in play to its next-level panel, before it fails.
    float levelSeconds = 90.f;
    /// Longest wait for the next level to come into play after next was pressed.
    float loadSeconds = 15.f;
    /// Length of one engine step while the autoplayer waits.
    float frameSeconds = 0.02f;
    /// Wait after a move before the next one (a hint asked for, or a recipe move): a drag that
    /// touched its target completes one second later.
    float settleSeconds = 1.2f;
    /// Least time between two moves on the same mechanic: the game takes at most one tap per
    /// 2 s on its debounced handlers.
    float repeatSeconds = 2.1f;
    /// Out-and-back passes of one eraser scrub at most: the finger lifts once the scratch card
    /// has reported its threshold passed.
    int scrubPasses = 2;
    /// Receives the timeline, one line per event (no newline); may be empty.
    std::function<void(const std::string&)> narrate;
};

/// Plays levels of the running game scene the way a player who follows the hints would: for
/// each level it asks for a hint (the hints are free: the stored hint count is topped up), makes
/// the move the hint shows with injected pointer input (a tap, a drag along the hint's path, a
/// scrub over it for an eraser, a stroke through it for a drawing), and repeats until the level
/// has completed and its next-level panel shows; then it presses next. A level that does not
/// get there within `levelSeconds` fails with a reason, and the game is moved on to the next
/// level as a skip would (stored as played, then the flow's next).
///
/// A level whose asset carries a `SolutionRecipe` is played by its recipe instead: one move
/// after another, each made once its mechanic is on screen.
///
/// Completions are counted from the levels' typed next-level panel event, which every
/// completion call raises with its delay; a level completes once unless its asset carries
/// `ExpectedCompletions`. Create it before the scene's first frame, so the
/// first level's coming into play is seen.
class Autoplayer {
public:
    explicit Autoplayer(AutoplaySettings settings = {});

    /// Makes the simulated remote configurations serve `names` ("LV_1", "JB_6") as the level
    /// order: the values "LevelOrderText: <id>" and "LevelOrder_<id>" hold {"NewList": names}
    /// for the id "levelOrderId" names (1 when unset), over the values already served. Call
    /// before the game scene reads the order (its first frame).
    static void ServeLevelOrder(const std::vector<std::string>& names);
    /// Every level asset the addressables catalog reaches: its explicit keys and the resources
    /// of its folders that start with "Level_", in natural order (series, then number), as order
    /// names ("Level_LV_1" gives "LV_1"). Needs a running engine.
    static std::vector<std::string> ShippedLevelNames();

    /// Plays `names` in order; they must be the order the game was served. Calls `onLevel`
    /// after each level (may be empty). Stops early only when a level does not come into play.
    std::vector<AutoplayLevelReport>
    Play(const std::vector<std::string>& names,
         const std::function<void(const AutoplayLevelReport&)>& onLevel = {});

    /// Opens the chapter numbered `chapterIndex` of the active chapter set as a player does,
    /// once the level after the last one played is in play: the home page, the special-levels
    /// hub, the chapter's card; then plays the chapter's remaining levels. Chapter unlocks are
    /// free here: a locked chapter gets one mission unlock bonus to spend. A missing or
    /// completed chapter, or a control on the way that takes no press, gives one failed report.
    std::vector<AutoplayLevelReport>
    PlayChapter(int chapterIndex,
                const std::function<void(const AutoplayLevelReport&)>& onLevel = {});

    /// Presses the shipped control at `path` under the game scene's root once it takes
    /// presses; the refusal when it does not within `loadSeconds`.
    std::optional<std::string> PressControl(const std::string& path);
    /// Opens the special-levels hub from the home page, as a player does (the in-level home
    /// button, then the hub opener), unless it is open; the reason when it did not open.
    std::optional<std::string> OpenHub(engine::Ref<SpecialLevelsPopup>& hub);

    /// Opens the screen `which` through the shipped control at `openPath`, waits until `shown`, runs `check` on it (may be empty: its failure's reason),
    /// and closes it through the control `close` gives (called `closeName`) until `shown` no
    /// longer holds; the reason when a step fails.
    std::optional<std::string>
    VisitScreen(const std::string& which, const std::string& openPath,
                const std::function<bool()>& shown,
                const std::function<std::optional<std::string>()>& check,
                const std::function<engine::Ref<engine::Selectable>()>& close,
                const std::string& closeName);
    /// The trivia quiz's chapter list through its button on the game screen, with the chapters
    /// listed, closed through its close button.
    std::optional<std::string> VisitTriviaList();
    /// The pre-event bar's button and the info panel it opens, closed through its close button.
    std::optional<std::string> VisitPreEventBar();
    /// Starts the timed challenge from its HUD control through the offer's start button, once
    /// the next level is in play; the reason when a step fails.
    std::optional<std::string> StartChallenge();
    /// The challenge's info page from its icon, which shows over a completed level, closed
    /// through its continue button.
    std::optional<std::string> VisitChallengeInfo();
    /// The cross-promotion card over the completed level: it shows a downloaded image of its
    /// promotion and closes through the background behind it, as a player's tap beside it.
    std::optional<std::string> VisitCrossPromoCard();
    /// Runs `visit` once, when the next level played shows its next-level panel and before next
    /// is pressed; its failure fails that level.
    void BeforeNextOnce(std::function<std::optional<std::string>()> visit);
    /// A group of the special-levels hub's cards.
    enum class HubGroup { Trivia, Decision, LeftOrRight };
    /// Opens the special-levels hub and presses the first card of `group` (a trivia chapter or
    /// a decision level, played here through the mode's own controls until it lets the game go
    /// on; a left-or-right level already reached, which then comes into play); the reason when
    /// a step fails. A side mode's report line comes with the next level played.
    std::optional<std::string> PlayFromHubCard(HubGroup group);

private:
    AutoplayLevelReport PlayLevel(const std::string& name);
    /// Steps while a side mode holds the screen, playing it; the reason when one still holds
    /// after `levelSeconds`.
    std::optional<std::string> PlaySideModes();
    /// One look at every side mode: true while one holds the screen.
    bool StepSideModes();
    /// Steps until a level other than `previous_` is in play; false after `loadSeconds`.
    bool WaitForLevel();
    /// After a side mode released the level in play: waits for the level the game loads again
    /// and plays on with it; false when none comes.
    bool AdoptReloadedLevel(engine::Ref<LevelBase>& level);
    /// The level's next move: from its recipe when its asset carries one, else from a hint.
    std::optional<std::string> NextMove();
    /// The player owns the unlimited-hints item, so every hint is free.
    void OwnUnlimitedHints();
    /// One hint asked for and its move made; the reason when there was nothing to follow.
    std::optional<std::string> FollowHint();
    /// The recipe's next move made, once its mechanic is on screen; the reason when none was.
    std::optional<std::string> FollowRecipe(const SolutionRecipe& recipe);
    /// The move on `mechanic` along `path` (a tap ignores it, and holds its press for
    /// `holdSeconds` when above 0), named `which` in the timeline;
    /// the reason when it is none the autoplayer can make. Waits out the game's tap debounce
    /// first when it repeats the last move's mechanic.
    std::optional<std::string> MakeMove(const engine::Ref<MechanicBase>& mechanic,
                                        const std::vector<engine::Vector3>& path,
                                        const std::string& which, float holdSeconds = 0.f);
    /// The world points of `hint`'s path.
    static std::vector<engine::Vector3> HintPath(const HintBase& hint);
    /// Presses next on the next-level panel (declining a rate-us prompt over it first); the
    /// reason when a control for it takes no press.
    std::optional<std::string> PressNext();
    /// Presses `control` once it takes presses, stepping meanwhile, while `waiting` holds (when
    /// given) and for `loadSeconds` at most; the refusal when it did not come to take one.
    std::optional<std::string> PressWhenReady(const engine::Ref<engine::Selectable>& control,
                                              const std::string& name,
                                              const std::function<bool()>& waiting = {});
    /// What holds the screen, for a give-up: the open popups and why the last press of a
    /// mode could not be made.
    std::string Holding() const;
    /// Moves the game past a level that failed.
    void SkipLevel();
    /// One engine step; a chapter offer popup that opened meanwhile is closed as a player who
    /// declines it would (it holds the level's mechanics while open), and a no-internet notice
    /// is answered.
    void Step();
    void DeclineChapterOffer();
    void Narrate(const std::string& line) const;
    /// A sink that narrates through `Narrate`, for the side-mode autoplayers.
    AutoplayNarrator::Sink NarrationSink();

    AutoplaySettings settings_;
    std::vector<engine::ScopedSubscription> subscriptions_;
    /// The level the hub last put in play; the level played before the current one.
    engine::Ref<LevelBase> inPlay_;
    engine::Ref<LevelBase> previous_;
    int completions_ = 0;
    float delay_ = 0.f;
    /// The mechanic of the last move, and when that move ended (simulated seconds).
    engine::Ref<MechanicBase> lastMechanic_;
    double lastMoveAt_ = -1e9;
    /// What `BeforeNextOnce` left to run.
    std::function<std::optional<std::string>()> beforeNext_;
    /// Why the last chapter-offer decline could not be pressed; none once one was.
    std::optional<std::string> declineRefused_;
    /// The recipe moves made in the level in play.
    std::size_t recipeMoves_ = 0;
    /// Plays the decision levels offered on the way.
    DecisionLevelAutoplay decisionLevels_;
    /// Plays the trivia chapters offered on the way.
    TriviaAutoplay trivia_;
    /// Plays the left-or-right levels of the list.
    LeftOrRightAutoplay leftOrRight_;
    /// Closes the mission's menu when it opens.
    MissionAutoplay mission_;
    /// Takes the timed challenge's reward when its complete page opens.
    ChallengeAutoplay challenge_;
    /// Answers the no-internet notice of an offline device.
    ConnectivityNoticeAutoplay connectivityNotice_{NarrationSink()};
};

} // namespace game
