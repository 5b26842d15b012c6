#pragma once

#include "engine/util/Event.h"
#include "game/core/popups/PopupBase.h"

#include <vector>

namespace engine {
class RectTransform;
} // namespace engine

namespace game {

class TriviaQuizCardController;
class TriviaQuizFailPanel;
class TriviaQuizWinPanel;

/// Hosts the pages of the chapter the trivia manager holds, with its win and fail panels.
class TriviaQuizStartPopup : public PopupBase {
public:
    TriviaQuizStartPopup() { appearDuration = 0.15f; }

    /// Starts the held chapter in this popup's content, then follows its win, fail, start and
    /// continue.
    void Initialize() override;
    void HidePanels();
    void ShowWinPanel();
    void ShowFailPanel();
    void ClosePopup();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        PopupBase::DescribeFields(fields);
        fields.Add("winPanel", &TriviaQuizStartPopup::winPanel)
            .Add("failPanel", &TriviaQuizStartPopup::failPanel);
    }

    engine::Ref<TriviaQuizWinPanel> winPanel;
    engine::Ref<TriviaQuizFailPanel> failPanel;

protected:
    void OnDestroy() override;

private:
    engine::Ref<TriviaQuizCardController> card_;
    std::vector<engine::ScopedSubscription> cardEvents_;
    engine::ScopedSubscription winComplete_;
};

} // namespace game
