/*
 * Reads a chapter's content from a JSON resource into a `TriviaQuizDataAsset`, and builds the
 * localization terms of its answers. The `DescribeFields` functions tie each member to its name in
 * the data, and `Load` reads through them, from the asset down to its questions and their answers.
 */
#include "game/features/trivia/TriviaQuizDataAsset.h"

#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"

namespace game {

void TriviaAnswerData::SetText(int chapterIndex, int questionIndex, int answerIndex) {
    // The indices go in as given, with no offset: chapter 2, question 0, answer 3 gives "CH2Q0P3".
    text = "CH" + std::to_string(chapterIndex) + "Q" + std::to_string(questionIndex) + "P" +
           std::to_string(answerIndex);
}

void TriviaAnswerData::DescribeFields(engine::FieldList<TriviaAnswerData>& fields) {
    fields.Add("ID", &TriviaAnswerData::ID)
        .Add("text", &TriviaAnswerData::text)
        .Add("isCorrect", &TriviaAnswerData::isCorrect);
}

void TriviaQuestionData::DescribeFields(engine::FieldList<game::TriviaQuestionData>& fields) {
    fields.Add("ID", &TriviaQuestionData::ID)
        .Add("sprite", &TriviaQuestionData::sprite)
        .Add("answers", &TriviaQuestionData::answers);
}

std::shared_ptr<const TriviaQuizDataAsset> TriviaQuizDataAsset::Load(const std::string& path) {
    const auto json = engine::Resources::TryLoad(path);
    if (!json) {
        engine::EngineLog::Error("Trivia: no chapter asset " + path);
        return nullptr;
    }
    auto asset = std::make_shared<TriviaQuizDataAsset>();
    // The context's lookup answers null to whatever name it is asked for.
    engine::BindContext context(path, [](std::string_view) { return nullptr; });
    // A failed read may leave the asset partly filled, so it is dropped here and the caller gets
    // null instead.
    if (!engine::FieldCodec<TriviaQuizDataAsset>::Read(*json, *asset, context)) {
        engine::EngineLog::Error("Trivia: the chapter asset " + path + " is malformed");
        return nullptr;
    }
    return asset;
}

void TriviaQuizDataAsset::DescribeFields(engine::FieldList<TriviaQuizDataAsset>& fields) {
    fields.Add("title", &TriviaQuizDataAsset::title)
        .Add("localizedTitle", &TriviaQuizDataAsset::localizedTitle)
        .Add("thumbnails", &TriviaQuizDataAsset::thumbnails)
        .Add("question", &TriviaQuizDataAsset::question)
        .Add("sprites", &TriviaQuizDataAsset::sprites)
        .Add("triviaQuestionData", &TriviaQuizDataAsset::triviaQuestionData)
        .Add("correctIndex", &TriviaQuizDataAsset::correctIndex);
}

} // namespace game
