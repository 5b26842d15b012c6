#pragma once

#include "game/features/hub/BaseLevelCard.h"

#include <string>

namespace game {

class TriviaQuizControllerInfoHandler;

/// A hub card that stays locked until the player reaches a level: the board material and the
/// unlock hint show which it is.
class LockableLevelCard : public BaseLevelCard {
public:
    bool IsActive() const { return _isActive; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BaseLevelCard::DescribeFields(fields);
        fields.Add("inactiveMaterial", &LockableLevelCard::inactiveMaterial)
            .Add("activeMaterial", &LockableLevelCard::activeMaterial)
            .Add("infoHandler", &LockableLevelCard::infoHandler);
    }

    /// Board materials of a locked and of a playable card.
    std::string inactiveMaterial;
    std::string activeMaterial;

    engine::Ref<TriviaQuizControllerInfoHandler> infoHandler;

protected:
    /// Marks the card playable or locked and shows it: the matching board material, and the
    /// hint with `unlockLevel` visible only while locked.
    void ShowLock(bool isActive, int unlockLevel);

    bool _isActive = false;
};

} // namespace game
