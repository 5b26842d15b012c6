#pragma once

#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"

namespace game {

class LocalizationManagerFV;

/// The title panel's level prompt: the translation of the running level's prompt term, chosen
/// by the series of the level's creator, in the title panel's prompt colour. Rewritten after
/// every level creation and language change; a level script may overwrite it in between.
class LevelPromptLocalization : public CustomBehaviour {
public:
    /// The base caching, then listens to the hub's after-creation event and the language
    /// change.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    /// By the current creator: "LV_<id>", "SB_<id>", "JB_<id>" (the "LV_<id>" term when the
    /// package does not know it) in the default colour, "LOR_PROMPT" in the left-or-right
    /// colour; nothing without a creator or for another kind of creator.
    void SwitchWriterByCreator();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

protected:
    void OnDestroy() override;

private:
    engine::Ref<game::LocalizationManagerFV> localization_;
    engine::ScopedSubscription levelSubscription_;
    engine::ScopedSubscription languageSubscription_;
};

} // namespace game
