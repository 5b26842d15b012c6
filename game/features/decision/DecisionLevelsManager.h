// Stands in for the decision levels with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"

namespace game {

/// The decision levels; the mode is off and no decision level exists.
class DecisionLevelsManager : public engine::Component {
public:
    bool IsAnimalLevelsActive() const { return false; }
    bool HasAnyDecisionLevelActive() const { return false; }
    /// Opens the decision-level offer `seconds` after the call when `currentLevelIndex` is an
    /// offer level; the mode is off, so nothing opens.
    void TryCreateOfferPanel(float seconds, int currentLevelIndex) {
        (void)seconds;
        (void)currentLevelIndex;
    }

    /// The debug reset of the decision-level save; the mode is off, so there is nothing to reset.
    void Test() {}

    engine::Event<> OnDecisionLevelCreated;
    engine::Event<> OnDecisionLevelDestroyed;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}
};

} // namespace game
