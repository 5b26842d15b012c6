#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

namespace game {

class LocalizationManagerFV;

/// A text pinned to one term that needs no owner to set it up: when it starts it finds its
/// text, listens to the language changes of the composition root's localization manager and
/// writes the translation; it rewrites it after every language change.
class LocalizationPinnedFree : public engine::Component {
public:
    /// The translation of `Key`.
    void SetText();

    static void DescribeFields(engine::FieldList<LocalizationPinnedFree>& fields);

    /// The term.
    std::string Key;
    /// The text written; found on the same object when the component starts.
    engine::Ref<engine::Text> Text;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Ref<game::LocalizationManagerFV> localization_;
    engine::ScopedSubscription languageSubscription_;
};

} // namespace game
