/*
 * Declares the hub group that builds its cards from a list of board pictures. The pictures come in
 * through the described fields, and Initialize turns them into cards that Cards exposes.
 */
#pragma once

#include "engine/sprites/Sprite.h"
#include "game/features/hub/BaseSpecialLevelsCardHandler.h"

#include <vector>

namespace game {

class AnimalLevelCard;

/// The hub's decision-level group: one card per board picture.
class AnimalLevelsCardHandler : public BaseSpecialLevelsCardHandler {
public:
    void Initialize() override;
    const std::vector<engine::Ref<AnimalLevelCard>>& Cards() const { return cards_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BaseSpecialLevelsCardHandler::DescribeFields(fields);
        fields.Add("animalBoardSprites", &AnimalLevelsCardHandler::animalBoardSprites);
    }

    // Order matters: a picture's position is the decision level index its card checks and starts.
    std::vector<engine::Sprite> animalBoardSprites;

private:
    // Holds only the cards that were made, so it can be shorter than animalBoardSprites.
    std::vector<engine::Ref<AnimalLevelCard>> cards_;
};

} // namespace game
