#pragma once

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/features/leftorright/LeftOrRightClaimPanelQuoteData.h"

namespace engine {
class CanvasGroup;
class Image;
class SceneObject;
class Skeleton;
class Text;
} // namespace engine

namespace game {

/// The left-or-right claim container of the level-complete panel: the player's last saved
/// outfit on a character, with a random quote in a balloon and a turning shine.
class LeftOrRightClaimPanelContainer : public CustomBehaviour {
public:
    /// True when at least one outfit is saved and `enable` is set; the answer is kept in
    /// `IsUsed`.
    bool CheckCanActivate();
    /// Shows the container (on the main thread's next turn) and returns at once.
    void Init();
    /// Dresses `skeleton` in the last saved outfit of the saved outfits' catalogue.
    void MergeSkins(const engine::Ref<engine::Skeleton>& skeleton) const;
    void SetBalloonText();
    /// With automatic next levels the container's next button is hidden.
    void CheckAutoNextLevel();
    void StartShine();
    void ToggleEvents(bool isToggled);
    /// Fades the container out 1 s later.
    void Close();
    /// Does nothing: the flow calls it after a level completes.
    void Test() {}

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("canvasGroup", &LeftOrRightClaimPanelContainer::canvasGroup)
            .Add("enable", &LeftOrRightClaimPanelContainer::enable)
            .Add("quoteData", &LeftOrRightClaimPanelContainer::quoteData)
            .Add("balloonText", &LeftOrRightClaimPanelContainer::balloonText)
            .Add("nextLevelButton", &LeftOrRightClaimPanelContainer::nextLevelButton)
            .Add("skeleton", &LeftOrRightClaimPanelContainer::skeleton)
            .Add("shine", &LeftOrRightClaimPanelContainer::shine);
    }

    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// The container may be used.
    bool enable = false;
    LeftOrRightClaimPanelQuoteData quoteData;
    engine::Ref<engine::Text> balloonText;
    engine::Ref<engine::SceneObject> nextLevelButton;
    /// The character wearing the saved outfit.
    engine::Ref<engine::Skeleton> skeleton;
    engine::Ref<engine::Image> shine;
    /// While set, the level-complete panel leaves hiding itself to the container.
    bool IsUsed = false;

protected:
    void OnDisable() override;

private:
    void Show();
    engine::Routine FadeOut();

    engine::Tween shineTween_;
    engine::ScopedSubscription nextClicked_;
};

} // namespace game
