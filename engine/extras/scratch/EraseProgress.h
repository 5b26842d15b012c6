#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/extras/scratch/ScratchCard.h"
#include "engine/object/Component.h"

#include <functional>

namespace engine {

/// The progress meter of a scratch card: it reads the card's erased share and, armed with a
/// completion, runs it once, in its per-frame callback after a stroke took the share strictly
/// above the threshold; a meter armed as fake never runs it. It measures while it is live, so
/// it usually sits on the card's object and lives and dies with it.
class EraseProgress : public Component {
public:
    static constexpr float kDefaultThreshold = 0.5f;

    struct Arming {
        /// Runs once, the first time the erased share is strictly above the threshold.
        std::function<void()> onComplete{};
        /// Erased share 0..1; 0.5 by default. A value that is not a number is taken as 0.5.
        float threshold = kDefaultThreshold;
        /// A decoy: the card is scratched as any other but its completion never runs.
        bool fake = false;
    };

    /// Arms the completion; arming again replaces the action, the threshold and the fake flag.
    /// A completion that already ran stays spent.
    void Arm(Arming arming);
    /// True once the completion ran; never cleared, not even by the card's `ResetProgress`.
    bool HasReported() const { return reported_; }

    /// The card it measures: `card` when the asset or `SetCard` named one, else the scratch card
    /// on its own object; null when there is neither.
    Ref<ScratchCard> Card() const;
    void SetCard(Ref<ScratchCard> card);
    /// The card's erased share, 0..1; 0 without a card.
    float Progress() const;

    static void DescribeFields(FieldList<EraseProgress>& fields) {
        fields.Add("card", &EraseProgress::card_);
    }

protected:
    void OnFrame() override;

private:
    Ref<ScratchCard> card_;
    std::function<void()> onComplete_;
    float threshold_ = kDefaultThreshold;
    bool armed_ = false;
    bool fake_ = false;
    bool reported_ = false;
};

} // namespace engine
