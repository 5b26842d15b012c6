/*
 * Fills a question page from its chapter and question, and locks its toggles once an answer is
 * given. Initialize stores the data first, because the setters it then calls read it from the
 * members. An answered toggle raises OnDisableToggleInteraction, which ToggleEvents has tied to
 * DisableToggleInteraction, so one answer locks the whole page. The close button runs HidePage,
 * which destroys the page object and asks for the start popup to be hidden.
 */
#include "game/features/trivia/TriviaQuizPage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/features/trivia/TextHandler.h"
#include "game/features/trivia/TriviaQuizControllerUIHandler.h"
#include "game/features/trivia/TriviaQuizManager.h"
#include "game/features/trivia/TriviaQuizToggle.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaQuizPage);

// Both subscriptions are dropped before new ones are made, so a repeated call with true does not
// leave a handler connected twice.
void TriviaQuizPage::ToggleEvents(bool isToggled) {
    disableToggles_.Disconnect();
    closeClick_.Disconnect();
    if (!isToggled) return;
    disableToggles_ = engine::ScopedSubscription(
        OnDisableToggleInteraction, WeakAction(*this, &TriviaQuizPage::DisableToggleInteraction));
    if (closeButton) {
        closeClick_ = engine::ScopedSubscription(closeButton->Clicked(),
                                                 WeakAction(*this, &TriviaQuizPage::HidePage));
    }
}

std::string TriviaQuizPage::LocalizedString(const std::string& text) {
    return LocalizationManagerFV::GetTranslationByKey(text);
}

// The page number is shown as given: for a chapter of 5 questions, pageIndex 1 reads "1 / 5" and 0
// would read "0 / 5".
void TriviaQuizPage::Initialize(std::shared_ptr<const TriviaQuizDataAsset> chapter,
                                const TriviaQuestionData& question, int pageIndex) {
    _dataAsset = std::move(chapter);
    _triviaQuestionData = question;
    _pageIndex = pageIndex;
    // A null chapter counts as zero questions and leaves the heading as it was; the answers and
    // the picture still come from the question.
    _totalPageIndex = _dataAsset ? static_cast<int>(_dataAsset->triviaQuestionData.size()) : 0;
    SetPageIndicatorText();
    SetPageChapterText();
    SetToggles();
    SetLogoImage();
}

void TriviaQuizPage::SetPageIndicatorText() {
    if (pageIndicatorHandler) {
        pageIndicatorHandler->SetText(std::to_string(_pageIndex) + " / " +
                                      std::to_string(_totalPageIndex));
    }
}

void TriviaQuizPage::SetPageChapterText() {
    if (chapterHandler && _dataAsset) chapterHandler->SetText(LocalizedString(_dataAsset->question));
}

void TriviaQuizPage::SetToggles() {
    const auto& answers = _triviaQuestionData.answers;
    // Too few answers are logged but do not stop the page: with 3 answers and 4 toggles, toggles 0
    // to 2 are filled and toggle 3 is hidden. Surplus answers are left out without a log, since
    // the loop below runs over the toggles.
    if (answers.size() < quizToggles.size()) {
        engine::EngineLog::Error("Trivia: question " + _triviaQuestionData.ID + " has " +
                                 std::to_string(answers.size()) + " answers for " +
                                 std::to_string(quizToggles.size()) + " toggles");
    }
    const auto self = Self<TriviaQuizPage>();
    for (std::size_t i = 0; i < quizToggles.size(); ++i) {
        const auto& toggle = quizToggles[i];
        if (!toggle) continue;
        // A toggle without an answer stays off the page.
        toggle->GetSceneObject()->SetActive(i < answers.size());
        if (i >= answers.size()) continue;
        if (const auto text = toggle->TextHandler()) text->SetText(LocalizedString(answers[i].text));
        // The toggle reports through this reference; without it, a click would lock that toggle
        // alone and the page would never raise OnAnswered.
        toggle->SetTriviaQuizPage(self);
        toggle->SetCorrectToggle(answers[i].isCorrect);
    }
}

void TriviaQuizPage::SetLogoImage() {
    if (!logoImage) return;
    logoImage->SetSprite(_triviaQuestionData.sprite);
    // The native size is that of the current sprite, so this has to follow SetSprite.
    logoImage->SetNativeSize();
}

void TriviaQuizPage::DisableToggleInteraction() {
    for (const auto& toggle : quizToggles) {
        if (toggle) toggle->SetInteractable(false);
    }
}

void TriviaQuizPage::HidePage() {
    TriviaQuizManager::TryVibrate(services::VibrationType::Medium);
    engine::Destroy(GetSceneObject());
    if (const auto& root = GameManager::Instance; root && root->EventManager) {
        root->EventManager->HidePopup(PopupType::TriviaQuizStartPopup);
    }
}

} // namespace game
