#pragma once

#include "game/features/hub/BaseLevelCard.h"

#include <string>

namespace game {

class TriviaQuizControllerInfoHandler;

/// A decision level's hub card: playable once the player has reached its offer level.
class AnimalLevelCard : public BaseLevelCard {
public:
    /// Playable when the level manager's index has reached the display index of entry
    /// `_index`; else the hint shows that level.
    void Check();
    void Initialize(int index);
    /// Creates the decision level as entered from the hub and hides the hub.
    void Click() override;
    bool IsActive() const { return _isActive; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BaseLevelCard::DescribeFields(fields);
        fields.Add("inactiveMaterial", &AnimalLevelCard::inactiveMaterial)
            .Add("activeMaterial", &AnimalLevelCard::activeMaterial)
            .Add("infoHandler", &AnimalLevelCard::infoHandler);
    }

    /// Board materials of a locked and of a playable card.
    std::string inactiveMaterial;
    std::string activeMaterial;

    engine::Ref<TriviaQuizControllerInfoHandler> infoHandler;
    int _index = 0;

private:
    bool _isActive = false;
};

} // namespace game
