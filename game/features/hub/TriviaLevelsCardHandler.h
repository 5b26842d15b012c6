#pragma once

#include "game/features/hub/BaseSpecialLevelsCardHandler.h"

#include <vector>

namespace game {

class TriviaLevelCard;

/// The hub's trivia group: one card per chapter; the playable card is the last playable one.
class TriviaLevelsCardHandler : public BaseSpecialLevelsCardHandler {
public:
    void Initialize() override;
    /// Plays the playable card, when there is one.
    void Play();
    const engine::Ref<TriviaLevelCard>& PlayableCard() const { return _playableCard; }
    const std::vector<engine::Ref<TriviaLevelCard>>& Cards() const { return _triviaLevelCards; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BaseSpecialLevelsCardHandler::DescribeFields(fields);
    }

private:
    engine::Ref<TriviaLevelCard> _playableCard;
    std::vector<engine::Ref<TriviaLevelCard>> _triviaLevelCards;
};

} // namespace game
