#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/util/Event.h"
#include "game/features/trivia/TriviaQuizDataAsset.h"
#include "game/features/trivia/TriviaQuizLevelConfig.h"

#include <memory>
#include <string>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class TriviaQuizControllerInfoHandler;
class TriviaQuizManager;
class TriviaQuizPage;

/// One trivia chapter: its card (picture and unlock level) and its run, one question page
/// after the other. A right answer leads to the next page 0.4 s later, the last right answer
/// wins, a wrong one fails; after every answer the ad policy is asked for an interstitial.
class TriviaQuizCardController : public engine::Component {
public:
    /// Keeps the chapter and where its pages go, finds its asset, question index 0.
    void SetTriviaQuizLevelData(const LevelData& triviaQuizLevelData,
                                const engine::Ref<engine::Transform>& quizLayout);
    /// Locked (the trivia item not owned and the level below the target): picture 1 and the
    /// unlock level shown; else picture 0.
    void CheckCardActive(int targetLevelIndex, int currentLevelIndex);
    bool CanPlayTrivia() const;
    void TryStartTrivia();
    /// The current page's answer.
    void TryNextQuestion(bool isRight);
    /// True once the question index has reached the question count; the first completion is
    /// saved and sent.
    bool IsQuizOver();
    /// From the fail panel: true goes on at the failed question, false restarts the chapter.
    void Continue(bool isContinued);
    engine::Routine CRInstantiatePage(float seconds);
    static int GetCurrentLevelIndex();

    void SetQuizLayout(const engine::Ref<engine::Transform>& layout) { _quizLayout = layout; }
    const engine::Ref<engine::Transform>& QuizLayout() const { return _quizLayout; }
    void SetLastQuizIndex() { _currentQuizIndex = 0; }
    void SetChapterTextHandler(int chapterId) { _chapterID = chapterId; }
    int ChapterID() const { return _chapterID; }
    int CurrentQuizIndex() const { return _currentQuizIndex; }
    const engine::Ref<TriviaQuizPage>& CurrentPage() const { return _currentPage; }
    const LevelData& TriviaQuizLevelData() const { return _triviaQuizLevelData; }
    const std::shared_ptr<const TriviaQuizDataAsset>& ScriptableData() const { return _scriptableData; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("pagePrefab", &TriviaQuizCardController::pagePrefab)
            .Add("logoImage", &TriviaQuizCardController::logoImage)
            .Add("infoHandler", &TriviaQuizCardController::infoHandler)
            .Add("clickButton", &TriviaQuizCardController::clickButton);
    }

    /// Resource path of the question page template.
    std::string pagePrefab;
    engine::Ref<engine::Image> logoImage;
    engine::Ref<TriviaQuizControllerInfoHandler> infoHandler;
    engine::Ref<engine::Button> clickButton;

    engine::Event<> OnWin;
    engine::Event<> OnFail;
    engine::Event<> OnStart;
    engine::Event<> OnContinue;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<TriviaQuizManager> Manager() const;

    engine::Ref<TriviaQuizPage> _currentPage;
    engine::Ref<engine::Transform> _quizLayout;
    game::LevelData _triviaQuizLevelData;
    std::shared_ptr<game::TriviaQuizLevelConfig> _config;
    engine::Ref<TriviaQuizManager> _triviaQuizManager;
    int _currentQuizIndex = 0;
    int _chapterID = 0;
    std::shared_ptr<const TriviaQuizDataAsset> _scriptableData;
    engine::ScopedSubscription answered_;
};

} // namespace game
