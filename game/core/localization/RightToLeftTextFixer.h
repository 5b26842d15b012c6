#pragma once

#include "engine/object/Component.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

namespace game {

/// Keeps the text on its object in display order for right-to-left scripts: whenever the text
/// changed since it last looked, the new text is taken as logical order (as typed and stored)
/// and replaced by its display form (engine::RightToLeftFixer). Texts without right-to-left
/// letters stay as they are. Translations of the localization package already come in display
/// order, so it belongs on texts that code fills with logical text.
class RightToLeftTextFixer : public engine::Component {
protected:
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    void FixWhenChanged();

    engine::Ref<engine::Text> text_;
    /// What it last wrote, to tell its own writes from new text.
    std::string written_;
};

} // namespace game
