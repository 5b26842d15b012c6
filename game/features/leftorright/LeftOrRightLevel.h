#pragma once

#include "engine/routine/Routine.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/util/Event.h"
#include "game/features/leftorright/SelectionTemporarySaveData.h"
#include "game/levels/LevelBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

namespace game {

class BubbleController;
class LeftOrRightPanel;

/// A dress-up level: six steps, one clothing category each, chosen left or right through the
/// level's panel. After the sixth choice the curtains open onto the social page, whose snapshot
/// completes the level; the level itself never completes by time and has no hints.
///
/// `Skeleton_0` is the character: animation 0 idle (looped), 1 the left choice, 2 the right
/// choice, 3 the final pose (looped).
class LeftOrRightLevel : public LevelBase {
public:
    static constexpr int MAX_STEP_COUNT = 6;

    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    void ToggleEvents(bool isToggled);
    /// Plays out one choice; a choice arriving while one plays is ignored.
    void PlaySelectionSkeleton(bool isLeftSelected);
    /// Animation `index` once; at its end the step-change routine.
    void PlaySelectSkeleton(int index);
    /// Starts the step-change routine.
    void TryStartIdle();
    /// The left, then the right bubble of the current step.
    void CreateBubbles();
    void UpdateTemporarySaveData(CategoryType categoryType, bool isLeftSideSelected);
    /// Every recorded choice applied to the catalogue; `Skeleton_0` wears the result.
    void SetAllSkins();
    /// The same, dressing `skeleton`.
    void SetSnapshotSkins(const engine::Ref<engine::Skeleton>& skeleton);
    void SetSkin(CategoryType categoryType, int index);
    void StopRoutine();
    void TryUpdateCurrentStep() { ++CurrentStep; }
    void SetCurrentStep(int step) { CurrentStep = step; }

    const std::shared_ptr<LeftOrRightSelectionContainer>& SelectionContainer() const { return selectionContainer_; }
    const engine::Ref<game::LeftOrRightPanel>& GetPanel() const { return leftOrRightPanel; }
    bool IsCurrentOptionSelected() const { return _isCurrentOptionSelected; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LevelBase::DescribeFields(fields);
        fields.Add("background", &LeftOrRightLevel::background)
            .Add("socialPageSpriteBackground", &LeftOrRightLevel::socialPageSpriteBackground)
            .Add("bubbleTemplate", &LeftOrRightLevel::bubbleTemplate)
            .Add("leftBubbleTransform", &LeftOrRightLevel::leftBubbleTransform)
            .Add("rightBubbleTransform", &LeftOrRightLevel::rightBubbleTransform)
            .Add("selectionContainer", &LeftOrRightLevel::selectionContainer)
            .Add("bubbleClickSound", &LeftOrRightLevel::bubbleClickSound)
            .Add("leftOrRightPanel", &LeftOrRightLevel::leftOrRightPanel);
    }

    engine::Ref<engine::SpriteRenderer> background;
    /// The backdrop once the curtains open.
    engine::Sprite socialPageSpriteBackground;
    /// The bubbles of the current step, left first.
    std::vector<engine::Ref<BubbleController>> bubbleControllers;
    /// Resource path of the bubble template, instantiated twice per step.
    std::string bubbleTemplate;
    engine::Ref<engine::Transform> leftBubbleTransform;
    engine::Ref<engine::Transform> rightBubbleTransform;
    /// Resource path of the level's outfit catalogue ("LeftOrRight/Outfits_1").
    std::string selectionContainer;
    engine::Ref<engine::AudioSource> bubbleClickSound;
    /// The step in play, 1 to 6; 7 once the sixth choice is made.
    int CurrentStep = 0;
    engine::Ref<game::LeftOrRightPanel> leftOrRightPanel;
    /// One record per finished step, in step order: the level's outfit.
    std::vector<SelectionTemporarySaveData> selectionTemporarySaveData;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine PlaySelection(bool isLeftSelected);
    engine::Routine StepChange();
    /// The bubble of that side flies to the current tab; its landing records the choice.
    void MoveBubbleToTab(bool isLeftSelected);
    /// Stretches the panel over the UI root's movie layer.
    void MovePanelToUiRoot();

    std::shared_ptr<LeftOrRightSelectionContainer> selectionContainer_;
    bool _isCurrentOptionSelected = false;
    engine::RoutineHandle stepChange_;
    /// The icons and bursts the chosen bubbles left at the top of the scene.
    std::vector<engine::Ref<engine::SceneObject>> released_;
    engine::ScopedSubscription optionSelected_;
};

} // namespace game
