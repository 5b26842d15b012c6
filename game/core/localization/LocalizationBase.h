#pragma once

#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"

#include <optional>
#include <string>

namespace game {

class LocalizationManagerFV;

/// Base of the game's self-translating texts: a component on a scene object with a text that
/// rewrites the text (`SetText`) on the events `Register` subscribes to, and unsubscribes when
/// destroyed.
class LocalizationBase : public CustomBehaviour {
public:
    /// The base initialisation, then remembers the text's font in `PreviousFont`.
    void InitializeForLocalization(const engine::Ref<game::GameManager>& gameManager);
    /// Writes the text; nothing here.
    virtual void SetText() {}
    /// Subscribes `SetText` to the game's language-change event.
    virtual void Register();
    /// Removes what `Register` subscribed.
    virtual void UnRegister();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

    /// The text's font name at set-up; empty for the default font.
    std::string PreviousFont;

protected:
    void OnDestroy() override;
    /// Writes a translation to the text; a term the package does not know writes empty text.
    void WriteText(const std::optional<std::string>& translation);

private:
    // Declared before the subscription, so the event's owner outlives it.
    engine::Ref<game::LocalizationManagerFV> localization_;
    engine::ScopedSubscription languageSubscription_;
};

} // namespace game
