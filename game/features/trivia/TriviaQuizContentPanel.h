#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"

namespace engine {
class Transform;
} // namespace engine

namespace game {

class TriviaQuizManager;

/// The chapter list: one card per chapter while shown, scrolled to the player's chapter; the
/// level's mechanics are off while it shows.
class TriviaQuizContentPanel : public UIPanel {
public:
    /// The base's, then the close button wired to `HidePanel`.
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    void ShowPanel() override;
    void HidePanel() override;
    void ToggleButton(bool isToggled);
    /// The scroll view at (0, 1 - the active chapter's share): the first chapter at the top.
    void GoToActiveCardNormalizedPosition(bool isInstant);
    engine::Ref<game::TriviaQuizManager> TriviaQuizManager() const;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("scrollRect", &TriviaQuizContentPanel::scrollRect)
            .Add("triviaQuizLayout", &TriviaQuizContentPanel::triviaQuizLayout)
            .Add("closeButton", &TriviaQuizContentPanel::closeButton);
    }

    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Transform> triviaQuizLayout;
    engine::Ref<engine::Button> closeButton;
    /// True while shown.
    bool isPanelShown = false;

protected:
    void OnDestroy() override;

private:
    engine::ScopedSubscription closeClick_;
};

} // namespace game
