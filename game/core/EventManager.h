#pragma once

#include "engine/util/Event.h"
#include "game/core/CurrentLevelType.h"
#include "game/core/CustomBehaviour.h"
#include "game/core/popups/PopupType.h"

#include <functional>
#include <memory>

namespace game {

class SpecialLevelChapter;

/// The game scene's event hub: publishers call the raise operation named after the happening,
/// and the hub invokes that event's listeners synchronously, in the order they subscribed.
///
/// Subscribe with `Event::Subscribe` (keep the token, or an engine::ScopedSubscription) and
/// remove in pairs. A raise walks a snapshot of the listeners, so a listener may unsubscribe
/// itself or another while it runs; one removed during a raise is not called afterwards.
/// Raising an event without listeners does nothing.
class EventManager : public CustomBehaviour {
public:
    using Chapter = std::shared_ptr<SpecialLevelChapter>;

    /// The base caching, then the pointer icon on.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;

    void ShowGameIn();
    /// Raises the load, create and loaded-with-type events, in that order.
    void LoadLevelAsset(CurrentLevelType currentLevelType);
    void CompleteLevel();
    void DoAfterCreatingLevel();
    void PlayScreen();
    void SetLevelTypeToNormal();
    void SetLevelTypeToSpecial(const Chapter& chapter);
    void ShowNextLevelPanel();
    void ShowSpecialChapterCompletionPanel();
    void ShowPopupPanel(const Chapter& chapter);
    void ShowOfferPopupPanel(const Chapter& chapter);
    void UnlockSpecialLevelChapter(const Chapter& chapter);
    void ResetScreen();
    void ShowHomePage();
    void SetActivePrivacyPolicyPanel(bool isActive);
    void SetInteractableHomePageButton(bool isInteractable);
    /// `index` is a MechanicType value.
    void PublishMechanicType(int index);
    void ReviveMechanics(bool isRevive);
    void NotificateSpecialChapterOfferButton(bool isEnable);
    void CreateSandboxLevel();
    void LevelTransitionCompleted();
    void CompleteCurrentSpecialLevelSequence();
    void OpenSpecialLevelEvent();
    void CloseSpecialLevelEvent();
    void ClickNextButtonEvent();
    void OpenTriviaQuiz();
    void CloseTriviaQuiz();
    void OpenDecisionLevel();
    void CloseDecisionLevel();
    void UpdateLeftOrRightTab(int currentStep);
    void SelectLeftOrRightOption(bool isLeftSelected);
    void ActivateLeftOrRightOptionSelection();
    /// Raised by every panel when it is shown.
    void OnPanelShow();
    /// Raised by every panel when it is hidden.
    void OnPanelHide();
    void ShowPopup(PopupType popupType);
    void HidePopup(PopupType popupType);

    /// Whether the level's pointer icon follows the finger: false at construction, true once
    /// initialised, then changed only here.
    void SetStatePointerIcon(bool isEnabled) { isPointerIconEnabled_ = isEnabled; }
    bool IsPointerIconEnabled() const { return isPointerIconEnabled_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

    engine::Event<> OnShowGameIn;
    engine::Event<> OnCreateLevel;
    engine::Event<> OnCompleteLevel;
    engine::Event<> OnLoadLevelAsset;
    engine::Event<Chapter> OnCreateSpecialLevel;
    engine::Event<> OnDoAfterCreatingLevel;
    engine::Event<> OnPlayScreen;
    engine::Event<> OnSetLevelTypeToNormal;
    engine::Event<CurrentLevelType> OnLevelLoadedWithType;
    engine::Event<Chapter> OnSetLevelTypeToSpecial;
    engine::Event<> OnShowNextLevelPanel;
    engine::Event<> OnShowSpecialChapterCompletionPanel;
    engine::Event<Chapter> OnShowPopupPanel;
    engine::Event<Chapter> OnShowOfferPopupPanel;
    engine::Event<Chapter> OnUnlockedSpecialLevelChapter;
    engine::Event<> OnResetScreen;
    engine::Event<> OnShowHomePagePanel;
    engine::Event<bool> OnSetActivePrivacyPanel;
    engine::Event<bool> OnSetInteractableHomePageButton;
    engine::Event<int> OnPublishMechanicType;
    engine::Event<bool> OnReviveMechanics;
    engine::Event<bool> OnNotificateSpecialOfferButton;
    engine::Event<> OnCreateSandboxLevel;
    engine::Event<> OnLevelTransitionCompleted;
    engine::Event<> OnCurrentSpecialLevelSequenceCompleted;
    engine::Event<> OnSpecialLevelOpened;
    engine::Event<> OnSpecialLevelClosed;
    engine::Event<> OnClickedNextButton;
    engine::Event<> OnTriviaQuizOpened;
    engine::Event<> OnTriviaQuizClosed;
    engine::Event<> OnDecisionLevelOpened;
    engine::Event<> OnDecisionLevelClosed;
    engine::Event<int> OnLeftOrRightTabUpdated;
    engine::Event<bool> OnLeftOrRightOptionSelected;
    engine::Event<> OnLeftOrRightOptionSelectionActive;
    engine::Event<> OnPanelShown;
    engine::Event<> OnPanelHidden;
    engine::Event<PopupType> OnShowPopup;
    engine::Event<PopupType> OnHidePopup;
    /// A plain action nothing raises or reads.
    std::function<void()> onPopupAppeared;

protected:
    /// Drops every listener with the hub, so no listener is kept allocated through it.
    void OnDestroy() override;

private:
    bool isPointerIconEnabled_ = false;
};

} // namespace game
