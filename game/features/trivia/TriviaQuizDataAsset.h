#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/sprites/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// One answer of a trivia question.
struct TriviaAnswerData {
    std::string ID;
    /// Localization term of the answer ("CH{0}Q{1}P{2}").
    std::string text;
    bool isCorrect = false;

    void SetID(std::string id) { ID = std::move(id); }
    void SetAsCorrect(bool correct) { isCorrect = correct; }
    /// `text` = "CH{chapter}Q{question}P{answer}".
    void SetText(int chapterIndex, int questionIndex, int answerIndex);

    static void DescribeFields(engine::FieldList<TriviaAnswerData>& fields);
};

/// One trivia question: its picture and its answers.
struct TriviaQuestionData {
    std::string ID;
    engine::Sprite sprite;
    std::vector<TriviaAnswerData> answers;

    void SetID(std::string id) { ID = std::move(id); }
    void SetSprite(engine::Sprite picture) { sprite = std::move(picture); }

    static void DescribeFields(engine::FieldList<TriviaQuestionData>& fields);
};

/// One trivia chapter's content, a configuration asset per chapter.
struct TriviaQuizDataAsset {
    /// The chapter's identifier, matched against `LevelData.dataID`.
    std::string title;
    std::string localizedTitle;
    /// 0: the card picture of an unlocked chapter; 1: of a locked one.
    std::vector<engine::Sprite> thumbnails;
    /// Localization term of the heading shown on every page.
    std::string question;
    std::vector<engine::Sprite> sprites;
    std::vector<game::TriviaQuestionData> triviaQuestionData;
    int correctIndex = 1;

    const std::vector<game::TriviaQuestionData>& TriviaQuestionData() const { return triviaQuestionData; }
    const std::string& Title() const { return title; }
    const std::string& LocalizedTitle() const { return localizedTitle; }
    const std::vector<engine::Sprite>& Thumbnails() const { return thumbnails; }
    const std::string& Question() const { return question; }
    /// The thumbnail at `index`, or no sprite.
    engine::Sprite Thumbnail(std::size_t index) const {
        return index < thumbnails.size() ? thumbnails[index] : engine::Sprite{};
    }

    /// The asset at a resource path; null (logged) when it is missing or malformed.
    static std::shared_ptr<const TriviaQuizDataAsset> Load(const std::string& path);

    static void DescribeFields(engine::FieldList<TriviaQuizDataAsset>& fields);
};

} // namespace game
