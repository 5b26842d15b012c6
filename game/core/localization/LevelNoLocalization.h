#pragma once

#include "game/core/localization/LevelLabelWriter.h"

namespace game {

/// The title panel's level number: the translated "LEVEL" and the running level's 1-based
/// number in its mode (main list or special chapter), the number first while the language is
/// "ARABIC" or "HEBREW". Rewritten after every level creation and language change.
class LevelNoLocalization : public LevelLabelWriter {
public:
    void Write();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LevelLabelWriter::DescribeFields(fields);
    }

protected:
    void Rewrite() override { Write(); }
};

} // namespace game
