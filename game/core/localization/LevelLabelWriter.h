#pragma once

#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"

namespace game {

class LocalizationManagerFV;

/// A title-panel label that follows the running level: `Rewrite` runs after every level
/// creation and every language change.
class LevelLabelWriter : public CustomBehaviour {
public:
    /// The base caching, then listens to the hub's after-creation event and the language
    /// change.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

protected:
    virtual void Rewrite() = 0;
    void OnDestroy() override;

private:
    engine::Ref<game::LocalizationManagerFV> localization_;
    engine::ScopedSubscription levelSubscription_;
    engine::ScopedSubscription languageSubscription_;
};

} // namespace game
