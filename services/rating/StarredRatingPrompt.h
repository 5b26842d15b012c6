#pragma once

#include "services/rating/SimpleRatingPrompt.h"
#include "services/rating/StarRatingButton.h"

#include <vector>

namespace services {

/// The prompt with five stars: rate stays disabled until a star is chosen, and rating below
/// the configured minimum answers don't-ask-again, so that player is not sent to the store.
class StarredRatingPrompt : public SimpleRatingPrompt {
public:
    static constexpr int kDefaultStarCount = 5;

    std::vector<engine::Ref<StarRatingButton>> starButtons;
    bool allowReview = false;

    void OnValidate() override;
    void AskForRating(UserCallback userResultCallback) override;
    void OnWantToRate() override;
    /// Chooses the star: rating becomes possible, and stars up to it fill.
    void Toggle(const engine::Ref<StarRatingButton>& button);
    /// Fills the stars 0 to `buttonIndex` and empties the rest (-1 empties all).
    void Toggle(int buttonIndex);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        SimpleRatingPrompt::DescribeFields(fields);
        fields.Add("starButtons", &StarredRatingPrompt::starButtons);
    }
};

} // namespace services
