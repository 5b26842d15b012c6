#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/util/Event.h"
#include "game/features/trivia/TriviaQuizDataAsset.h"

#include <memory>
#include <vector>

namespace game {

class TriviaQuizControllerUIHandler;
class TriviaQuizToggle;

/// One question page: its picture, heading, page number and one toggle per answer; the first
/// answer locks the page.
class TriviaQuizPage : public engine::Component {
public:
    void Initialize(std::shared_ptr<const TriviaQuizDataAsset> chapter,
                    const TriviaQuestionData& question, int pageIndex);
    /// The close button: the page goes and the start popup closes; the chapter's run is lost.
    void HidePage();
    void DisableToggleInteraction();
    void SetToggles();
    void SetPageIndicatorText();
    void SetPageChapterText();
    void SetLogoImage();
    static std::string LocalizedString(const std::string& text);
    void ToggleEvents(bool isToggled);

    int PageIndex() const { return _pageIndex; }
    int TotalPageIndex() const { return _totalPageIndex; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("quizToggles", &TriviaQuizPage::quizToggles)
            .Add("closeButton", &TriviaQuizPage::closeButton)
            .Add("logoImage", &TriviaQuizPage::logoImage)
            .Add("pageIndicatorHandler", &TriviaQuizPage::pageIndicatorHandler)
            .Add("chapterHandler", &TriviaQuizPage::chapterHandler);
    }

    /// The answer toggles, in answer order.
    std::vector<engine::Ref<TriviaQuizToggle>> quizToggles;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> logoImage;
    engine::Ref<TriviaQuizControllerUIHandler> pageIndicatorHandler;
    engine::Ref<TriviaQuizControllerUIHandler> chapterHandler;
    /// Whether the answer was right.
    engine::Event<bool> OnAnswered;
    engine::Event<> OnDisableToggleInteraction;

protected:
    void OnCreate() override { ToggleEvents(true); }
    void OnDestroy() override { ToggleEvents(false); }

private:
    int _totalPageIndex = 0;
    int _pageIndex = 0;
    TriviaQuestionData _triviaQuestionData;
    std::shared_ptr<const TriviaQuizDataAsset> _dataAsset;
    engine::ScopedSubscription disableToggles_;
    engine::ScopedSubscription closeClick_;
};

} // namespace game
