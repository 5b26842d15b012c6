#pragma once

#include "game/core/localization/LevelLabelWriter.h"

namespace game {

/// The title panel's level prompt: the translation of the running level's prompt term, chosen
/// by the series of the level's creator, in the title panel's prompt colour. Rewritten after
/// every level creation and language change; a level script may overwrite it in between.
class LevelPromptLocalization : public LevelLabelWriter {
public:
    /// By the current creator: "LV_<id>", "SB_<id>", "JB_<id>" (the "LV_<id>" term when the
    /// package does not know it) in the default colour, "LOR_PROMPT" in the left-or-right
    /// colour; nothing without a creator or for another kind of creator.
    void SwitchWriterByCreator();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LevelLabelWriter::DescribeFields(fields);
    }

protected:
    void Rewrite() override { SwitchWriterByCreator(); }
};

} // namespace game
