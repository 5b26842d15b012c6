#pragma once

#include "engine/object/Component.h"
#include "engine/util/Event.h"

#include <optional>
#include <string>

namespace engine {
class Text;
} // namespace engine

namespace game {

class LocalizationManagerFV;

/// Shows its text in the Thai font while the language is "THAI" and in the font it had before
/// otherwise. It applies the font each time it is enabled and after every language change (it
/// subscribes once for its life, on its first enable inside the game scene).
class ThaiFont : public engine::Component {
public:
    /// The name of the font resource used for Thai.
    static constexpr const char* kThaiFont = "Thai";

    /// Remembers the text's font the first time, then applies the Thai font or that one.
    void SetFont();

    /// The text; found on the same object on first use.
    engine::Ref<engine::Text> text;
    /// The text's own font, remembered on first use.
    std::optional<std::string> previousFont;
    bool IsRegistered = false;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Ref<game::LocalizationManagerFV> localization_;
    engine::ScopedSubscription languageSubscription_;
};

} // namespace game
