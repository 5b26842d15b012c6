#include "game/core/tools/SentenceTextSeperatorUtility.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SentenceTextSeperatorUtility);

void SentenceTextSeperatorUtility::DescribeFields(
    engine::FieldList<SentenceTextSeperatorUtility>& fields) {
    fields.Add("_inputText", &SentenceTextSeperatorUtility::_inputText)
        .Add("_levelManager", &SentenceTextSeperatorUtility::_levelManager)
        .Add("_sentenceString", &SentenceTextSeperatorUtility::_sentenceString);
}

void SentenceTextSeperatorUtility::SeperateSentences() {
    if (!_inputText || !_levelManager) {
        engine::EngineLog::Error("SentenceTextSeperatorUtility on '" + DisplayName() +
                                 "' needs its text and its level manager");
        return;
    }
    _sentenceString.clear();
    for (const char character : _inputText->GetText()) {
        if (character == '\n') {
            _levelManager->LevelPrefabNames.push_back(_sentenceString);
            _sentenceString.clear();
        } else {
            _sentenceString += character;
        }
    }
}

} // namespace game
