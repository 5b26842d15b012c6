#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Text;
} // namespace engine

namespace game {

/// Editing-time tool, never run by the game: gives a font to the texts that have none.
/// `FindMatchTexts` collects them from `texts`; `Swap` then sets `swapFont` on each, one per
/// frame.
class FontSwapper {
public:
    /// Appends to `matchedTexts` every text of `texts` without a font (an empty font name).
    void FindMatchTexts();
    /// A routine over `matchedTexts` in order: it waits a frame before each text, sets its
    /// font to `swapFont` and logs "<text> is swapped"; at the end it logs "Swapped completed"
    /// and empties both lists. The swapper must outlive the routine.
    engine::Routine Swap();

    /// The font given; a font name.
    std::string swapFont;
    std::vector<engine::Ref<engine::Text>> texts;
    std::vector<engine::Ref<engine::Text>> matchedTexts;
};

} // namespace game
