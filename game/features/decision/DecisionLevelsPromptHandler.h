#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

namespace game {

class DecisionLevelsManager;
class DecisionsLevelBase;

/// The prompt line of a decision level: shows the translation of the current step's key and
/// translates it again on a language change.
class DecisionLevelsPromptHandler : public engine::Component {
public:
    /// Subscribes to the level's step changes and the manager's language change.
    void Init(const engine::Ref<DecisionsLevelBase>& decisionsLevelBase);
    void SetText(const std::string& text);
    void UpdateText();

    const std::string& LocalizedKey() const { return _localizedKey; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> PromptText();

    engine::Ref<DecisionsLevelBase> _decisionsLevelBase;
    engine::Ref<engine::Text> _promptText;
    std::string _localizedKey;
    // Held so that the events outlive the subscriptions.
    engine::Ref<DecisionLevelsManager> manager_;
    engine::ScopedSubscription stepChanged_;
    engine::ScopedSubscription languageChanged_;
};

} // namespace game
