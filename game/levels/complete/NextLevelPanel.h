#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"
#include "game/levels/complete/LevelEndChoice.h"

#include <memory>
#include <string>

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

class ClaimPanelContainer;
class ClaimPanelQuoteData;
class CustomButton;
class DefaultPanelContainer;
class FernvaleConfig;
class LeftOrRightClaimPanelContainer;
class ProgressionOffersManager;
class UIManager;

/// The level-complete panel: opens 0.75 s after the hub's next-level panel event when the same
/// level is still in play, with the host (claim) container on the levels its rule picks, else
/// the left-or-right or the default container; in automatic next-level mode it moves on by
/// itself. The player leaves through next (once per show) or replay; the panel hides 0.5 s
/// after the choice, and on every reset-screen event.
class NextLevelPanel : public UIPanel {
public:
    /// The panel's initialisation; `ShowPanel` follows the hub's next-level panel event and
    /// `HidePanel` its reset-screen event (both removed when destroyed); the claim container and
    /// the next and replay buttons are initialised.
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// Starts the show: nothing unless in game; after 0.75 s, while the level is the same, the
    /// content shows with its container.
    void ShowPanel() override;
    /// After 0.5 s: the content hidden, the claim container reset and the once-guard cleared.
    void HidePanel() override;

    /// The next choice, taken once per show: the flow moves on, the cross-promotion card
    /// hides, the panel hides (unless the left-or-right container is in use) and the hub
    /// raises the next-button event.
    void ClickGoNextLevelBtn();
    /// The replay choice. A second choice during the same show is ignored: it would start a
    /// second load.
    void ClickGoReplayLevelBtn();
    /// The automatic next: at once, or after the left-or-right container's duration when that
    /// container can show.
    void StimulateClickNextLevelButton();
    void OpenDefaultPanelContainer();

    /// The last choice; the level manager reads it when the next level loads.
    game::LevelEndChoice LevelEndChoice() const { return _levelEndChoice; }
    /// The level manager's open chapter exists and is completed.
    bool IsCurrentSpecialLevelCompleted() const;
    const engine::Ref<LeftOrRightClaimPanelContainer>& GetLeftOrRightClaimPanelContainer() const {
        return leftOrRightClaimPanelContainer;
    }

    /// The claim container's level rule for the 1-based `levelNumber`: at least `frequency`
    /// and a whole multiple of it; 0 never, −1 always.
    static bool IsClaimFrequencyLevel(int levelNumber, int frequency);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("defaultPanelContainer", &NextLevelPanel::defaultPanelContainer)
            .Add("claimPanelContainer", &NextLevelPanel::claimPanelContainer)
            .Add("noAdsButtonObject", &NextLevelPanel::noAdsButtonObject)
            .Add("leftOrRightClaimPanelContainer", &NextLevelPanel::leftOrRightClaimPanelContainer)
            .Add("nextLevelButton", &NextLevelPanel::nextLevelButton)
            .Add("replayLevelButton", &NextLevelPanel::replayLevelButton);
    }

    engine::Ref<game::GameManager> _gameManager;
    /// The UI root, taken from the composition root on first use (the offer panels' owner).
    engine::Ref<game::UIManager> _uiManager;
    /// Taken from the composition root on first use.
    engine::Ref<game::ProgressionOffersManager> _progressionOffersManager;
    /// The level id when the show was asked for.
    std::string _currentLevelId;
    /// The game was shown when the show was asked for.
    bool _isGameIn = false;
    engine::Ref<game::DefaultPanelContainer> defaultPanelContainer;
    engine::Ref<game::ClaimPanelContainer> claimPanelContainer;
    /// The quotes of the claim container ("Config/ClaimPanelQuoteData" unless set).
    std::shared_ptr<game::ClaimPanelQuoteData> claimPanelQuoteData;
    engine::Ref<engine::SceneObject> noAdsButtonObject;
    engine::Ref<game::LeftOrRightClaimPanelContainer> leftOrRightClaimPanelContainer;
    /// The studio settings (the root's unless set): `autoNextLevel`, `lorClaimPanelDuration`.
    std::shared_ptr<game::FernvaleConfig> fernvaleConfig;
    engine::Ref<game::CustomButton> nextLevelButton;
    engine::Ref<game::CustomButton> replayLevelButton;
    game::LevelEndChoice _levelEndChoice = game::LevelEndChoice::NextLevel;
    /// A choice was taken during this show.
    bool _isClicked = false;

    /// Seconds between the hub's event and the content showing.
    static constexpr float kShowDelaySeconds = 0.75f;
    /// Seconds between a hide request and the content hiding.
    static constexpr float kHideDelaySeconds = 0.5f;

protected:
    void OnDestroy() override;

private:
    engine::Routine ShowAfterDelay();
    engine::Routine TransitionRoutine();
    engine::Routine HideAfterDelay();
    /// The level of the show qualifies for the claim container.
    bool ShouldShowClaimContainer() const;
    /// The running level is a left-or-right level.
    bool IsLeftOrRightLevelRunning() const;
    bool LeftOrRightCanActivate() const;

    engine::SubscriptionToken showToken_ = 0;
    engine::SubscriptionToken hideToken_ = 0;
};

} // namespace game
