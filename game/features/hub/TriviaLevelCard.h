#pragma once

#include "game/features/hub/BaseLevelCard.h"

namespace game {

class TriviaQuizCardController;

/// A trivia chapter's hub card: plays its chapter through the start popup, over the hub.
class TriviaLevelCard : public BaseLevelCard {
public:
    /// The trivia manager sets up the card's chapter controller for chapter `i`.
    void Initialize(int i);
    void Click() override;
    /// Hands the controller to the trivia manager and opens the start popup.
    void Play();
    bool CanPlay() const;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BaseLevelCard::DescribeFields(fields);
        fields.Add("quizCardController", &TriviaLevelCard::quizCardController);
    }

    engine::Ref<TriviaQuizCardController> quizCardController;
};

} // namespace game
