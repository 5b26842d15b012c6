#pragma once

#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"

namespace game {

class LocalizationManagerFV;

/// The title panel's level number: the translated "LEVEL" and the running level's 1-based
/// number in its mode (main list or special chapter), the number first while the language is
/// "ARABIC" or "HEBREW". Rewritten after every level creation and language change.
class LevelNoLocalization : public CustomBehaviour {
public:
    /// The base caching, then listens to the hub's after-creation event and the language
    /// change.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    void Write();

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
