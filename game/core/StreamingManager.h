#pragma once

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/CustomBehaviour.h"
#include "game/core/GameState.h"
#include "game/levels/complete/ClapperBoardType.h"

#include <memory>
#include <string>

namespace game {

class LevelManager;
class SpecialLevelChapter;

/// The flow driver of the game scene: knows whether the player is on the home page or in the
/// game, starts the current level, raises the transition events around a level load, times the
/// opening of the level-complete panel and moves on to the next level (or replays) when the
/// player presses the panel's buttons.
///
/// Lap rule: a level start in normal mode (not coming back from the special-levels screen, not
/// right after a completed special chapter) while "LastPlayedLevelIndex" has reached the last
/// entry of the fetched level order adds one lap ("CurrentLoopIndex" + 1); the level manager
/// then plays from the backup list. The check waits for the remote order, so it compares with
/// the fetched list, never with the scene's own default list; it still runs before the level
/// manager picks the name.
class StreamingManager : public CustomBehaviour {
public:
    using Chapter = std::shared_ptr<SpecialLevelChapter>;

    /// In the game, then the hub's show-game event.
    void ShowGameIn();
    /// On the home page, then the hub's normal-mode, reset-screen (the level is released) and
    /// home-page events.
    void ShowHomePage();
    /// Starts the current level: the lap check, then the get-ready routine (the hub's load
    /// events, the 0.9 s transition timer, the wait for the remote order, the trivia and
    /// decision-level offer attempts).
    void StartMovie();
    /// Opens the level-complete panel after `delay` seconds of unscaled time, when the level
    /// manager's `currentLevelId` still equals `levelId` and the game is shown. A newer call
    /// replaces a pending one; a dropped one does nothing.
    void ShowNextLevelPanel(const std::string& levelId, float delay);
    /// The level-complete panel's next and replay buttons: leaves a completed special chapter
    /// for normal mode, then `CheckAndPlayNewLevel`.
    void ClickNextLevelBtn();
    /// The clapper board of the next level's kind, `StartMovie` 0.8 s later (1.0 s before a
    /// left-or-right level) and `GameManager.OnLevelCompleted` 0.8 s (0.75 s) after the call.
    void CheckAndPlayNewLevel();
    /// The effects panel's clapper-board transition of that type.
    void ResetScreenAndPlayClapper(ClapperBoardType type);
    /// Raises the special-chapter offer popup, then fills the open popup with `chapter`.
    void ShowPopUpPanel(const Chapter& chapter);

    void SetLevelTypeToNormal();
    void SetLevelTypeToSpecial(const Chapter& chapter);
    void ShowOfferPopUpPanel(const Chapter& chapter);
    void UnlockSpecialLevelChapter(const Chapter& chapter);
    void NotificateSpecialChapterOfferButton(bool isEnable);
    void SetActivePrivacyPolicyPanel(bool isActive);
    void ShowSpecialChapterCompletionPanel();

    GameState GetGameState() const { return gameState; }
    engine::Ref<game::LevelManager> LevelManager() const;
    bool IsReturningFromSpecialLevelPanel() const { return isReturningFromSpecialLevelPanel_; }
    void SetIsReturningFromSpecialLevelPanel(bool value) {
        isReturningFromSpecialLevelPanel_ = value;
    }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

    /// `HomePage` until the scene starts.
    GameState gameState = GameState::HomePage;
    /// The pending delayed call that opens the level-complete panel; at most one.
    engine::Tween nextLevelPanelDelayedCall;
    /// The lap index after the last increase.
    int lastCurrentLoopIndex = 0;
    /// Set when next is pressed after the last level of a special chapter; cleared once the
    /// next level's load has been set up.
    bool isSpecialCompleted = false;
    /// Seconds: the last delay passed to `ShowNextLevelPanel`.
    static float completionDelay;

    /// Seconds from a level start to the hub's transition-completed event.
    static constexpr float kTransitionSeconds = 0.9f;
    /// Seconds the trivia and decision-level offers wait after the remote order is in.
    static constexpr float kOfferAttemptSeconds = 0.9f;

protected:
    void OnDestroy() override;

private:
    /// Adds one lap when the rule above holds; the caller knows the remote order is in.
    void CheckLap();
    /// The lap check once the remote order is in: at once when it is, else from a wait that
    /// is polled before the level manager's own wait for the order. One check per start; a
    /// start while a check is still waiting shares it.
    void ScheduleLapCheck();
    engine::Routine LapCheckWhenFetched();
    engine::Routine GetReady();
    engine::Routine RaiseTransitionCompleted();
    /// Whether the level after the current one is a left-or-right level (see the .cpp).
    bool IsNextLevelLeftOrRight() const;
    bool IsOrderFetched() const;

    bool isReturningFromSpecialLevelPanel_ = false;
    bool isLapCheckWaiting_ = false;
};

} // namespace game
