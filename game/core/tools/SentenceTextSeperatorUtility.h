#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

namespace game {

class LevelManager;

/// A scene tool that turns the lines of a UI text into level names of the level manager.
class SentenceTextSeperatorUtility : public engine::Component {
public:
    /// Walks the text: at each line feed the collected piece is appended to the level
    /// manager's `LevelPrefabNames` (so two line feeds in a row add an empty name); text after
    /// the last line feed is left in `_sentenceString` and not added. With a field unset it
    /// writes an error line and does nothing.
    void SeperateSentences();

    static void DescribeFields(engine::FieldList<SentenceTextSeperatorUtility>& fields);

    engine::Ref<engine::Text> _inputText;
    engine::Ref<game::LevelManager> _levelManager;
    /// The piece being collected.
    std::string _sentenceString;
};

} // namespace game
