/*
 * Runs one trivia chapter as a chain of question pages. TryStartTrivia checks access and
 * questions, then CRInstantiatePage builds a page and listens for its answer, and TryNextQuestion
 * turns that answer into a failure, another page or a win. The question index is shared by all
 * these steps: it is zero-based, moves on only after a right answer and selects the next page.
 * SetTriviaQuizLevelData needs the config that OnCreate fetches, so it has to come after it.
 */
#include "game/features/trivia/TriviaQuizCardController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/features/mission/InGameNoAdsPriceManager.h"
#include "game/features/trivia/TriviaQuizControllerUIHandler.h"
#include "game/features/trivia/TriviaQuizManager.h"
#include "game/features/trivia/TriviaQuizPage.h"
#include "game/services/ads/AdManager.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaQuizCardController);

void TriviaQuizCardController::OnCreate() {
    _triviaQuizManager = Manager();
    if (_triviaQuizManager) _config = _triviaQuizManager->TriviaQuizLevelConfig();
}

void TriviaQuizCardController::OnDestroy() {
    answered_.Disconnect();
}

engine::Ref<TriviaQuizManager> TriviaQuizCardController::Manager() const {
    const auto& root = GameManager::Instance;
    return root ? root->TriviaQuizManager : engine::Ref<TriviaQuizManager>();
}

int TriviaQuizCardController::GetCurrentLevelIndex() {
    return TriviaQuizManager::CurrentLevelNumber();
}

void TriviaQuizCardController::SetTriviaQuizLevelData(const LevelData& triviaQuizLevelData,
                                                      const engine::Ref<engine::Transform>& quizLayout) {
    _triviaQuizLevelData = triviaQuizLevelData;
    _quizLayout = quizLayout;
    // Without a config or a matching asset this stays null, and TryStartTrivia then refuses to
    // start.
    _scriptableData = _config ? _config->FindChapterAsset(triviaQuizLevelData.dataID) : nullptr;
    if (!_scriptableData) {
        engine::EngineLog::Error("Trivia: no chapter asset is titled " + triviaQuizLevelData.dataID);
    }
    _currentQuizIndex = 0;
}

void TriviaQuizCardController::CheckCardActive(int targetLevelIndex, int currentLevelIndex) {
    const bool owned = _triviaQuizManager && _triviaQuizManager->IsTriviaUnlockedWithSubscription();
    // With a target of 10, level 9 is locked and level 10 is open; owning the trivia item opens
    // the card at any level. CanPlayTrivia applies the same rule.
    const bool locked = !owned && currentLevelIndex < targetLevelIndex;
    if (logoImage && _scriptableData) logoImage->SetSprite(_scriptableData->Thumbnail(locked ? 1 : 0));
    if (infoHandler) infoHandler->ControlCanvasGroup(locked ? 1.f : 0.f);
}

bool TriviaQuizCardController::CanPlayTrivia() const {
    const bool owned = _triviaQuizManager && _triviaQuizManager->IsTriviaUnlockedWithSubscription();
    return owned || GetCurrentLevelIndex() >= _triviaQuizLevelData.levelTargetToUnlock;
}

void TriviaQuizCardController::TryStartTrivia() {
    _currentQuizIndex = 0;
    if (!CanPlayTrivia()) {
        engine::EngineLog::Warning("Level not enough to start");
        TriviaQuizManager::TryVibrate(services::VibrationType::Heavy);
        return;
    }
    if (!_scriptableData || _scriptableData->triviaQuestionData.empty()) {
        engine::EngineLog::Error("Trivia: chapter " + _triviaQuizLevelData.dataID +
                                 " has no questions");
        return;
    }
    StartRoutine(CRInstantiatePage(0.f));
    TriviaQuizManager::TryVibrate(services::VibrationType::Medium);
    const auto& id = _triviaQuizLevelData.dataID;
    // The start event is sent only while the manager has no question index for this chapter, so it
    // is not sent on every start. Chapter id 0 is reported as "Chapter1_Started".
    if (_triviaQuizManager && !_triviaQuizManager->HasCurrentTriviaQuizIndexByID(id)) {
        TriviaQuizManager::SendChapterEvent("Chapter" + std::to_string(_chapterID + 1) + "_Started");
        _triviaQuizManager->UpdateSaveData(id, 0);
    }
    OnStart.Raise();
}

engine::Routine TriviaQuizCardController::CRInstantiatePage(float seconds) {
    co_await engine::WaitSeconds(seconds);
    // Relies on a loaded asset: TryStartTrivia returns without one, and IsQuizOver counts zero
    // questions for a missing asset, so no next page is requested.
    const auto& questions = _scriptableData->triviaQuestionData;
    // Checked after the wait, since the index may have changed meanwhile.
    if (_currentQuizIndex < 0 || _currentQuizIndex >= static_cast<int>(questions.size())) co_return;
    auto made = engine::Resources::Instantiate(pagePrefab, _quizLayout);
    const auto page = made.root ? made.root->GetComponent<TriviaQuizPage>() : engine::Ref<TriviaQuizPage>();
    if (!page) {
        engine::EngineLog::Error("Trivia: the page template " + pagePrefab + " holds no page");
        if (made.root) engine::Destroy(made.root);
        co_return;
    }
    page->GetTransform()->SetAsFirstSibling();
    page->Initialize(_scriptableData, questions[_currentQuizIndex], _currentQuizIndex + 1);
    co_await engine::NextFrame();
    // The old page goes one frame after the new one was set up, so the layout is not left without
    // a page in between.
    if (_currentPage) engine::Destroy(_currentPage->GetSceneObject());
    _currentPage = page;
    answered_ = engine::ScopedSubscription(
        page->OnAnswered,
        WeakHandler(*this, [](TriviaQuizCardController& self, bool right) { self.TryNextQuestion(right); }));
}

// Asks for the interstitial before looking at the answer, so right and wrong answers are treated
// alike; an active no-ads reward skips it.
void TriviaQuizCardController::TryNextQuestion(bool isRight) {
    const auto& root = GameManager::Instance;
    const bool noAdsReward = root && root->InGameNoAdsPriceManager &&
                             root->InGameNoAdsPriceManager->IsInGameNoAdsPriceActive();
    if (!noAdsReward && root && root->AdManager) root->AdManager->ShowInterstitial({}, {});
    if (!isRight) {
        OnFail.Raise();
        return;
    }
    // The answered page stays up during the 0.4 s wait; disconnecting it keeps a second answer
    // from skipping a question.
    answered_.Disconnect();
    ++_currentQuizIndex;
    if (!IsQuizOver()) {
        StartRoutine(CRInstantiatePage(0.4f));
        return;
    }
    _currentQuizIndex = 0;
    OnWin.Raise();
}

// More than a query: at the end it also records the completion. With 5 questions, index 4 returns
// false and index 5 saves 5 and sends the event. The completed check keeps a replay from sending
// it again.
bool TriviaQuizCardController::IsQuizOver() {
    const int count = _scriptableData ? static_cast<int>(_scriptableData->triviaQuestionData.size()) : 0;
    if (_currentQuizIndex < count) return false;
    const auto& id = _triviaQuizLevelData.dataID;
    if (_triviaQuizManager && !_triviaQuizManager->CheckTriviaIsCompletedByID(id)) {
        _triviaQuizManager->UpdateSaveData(id, _currentQuizIndex);
        TriviaQuizManager::SendChapterEvent("Chapter" + std::to_string(_chapterID + 1) + "_Completed");
        _triviaQuizManager->TryCompleteTriviaData(id, true);
    }
    return true;
}

void TriviaQuizCardController::Continue(bool isContinued) {
    if (!isContinued) {
        _currentQuizIndex = 0;
        TryStartTrivia();
        return;
    }
    if (IsQuizOver()) {
        OnWin.Raise();
        return;
    }
    OnContinue.Raise();
    // Steps back because TryNextQuestion steps forward again: after a failure at index 2 the index
    // goes to 1 and back to 2, and a new page for the same question is built. The detour also asks
    // for an interstitial again.
    --_currentQuizIndex;
    TryNextQuestion(true);
}

} // namespace game
