#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/core/popups/PopupBase.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// The offer of the next decision level, opened 0.9 s after an offer level starts; its one
/// action (the exit button the base binds) plays the offered level.
class DecisionLevelsOfferPopup : public PopupBase {
public:
    DecisionLevelsOfferPopup() { appearDuration = 0.15f; }

    /// The spinning shine, the play button's heartbeat and the two captions.
    void Initialize() override;
    /// Creates the saved next decision level, sends "AnimalLevelPopupClick" and closes.
    void ClickExit() override;
    void StartShine();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        PopupBase::DescribeFields(fields);
        fields.Add("playButton", &DecisionLevelsOfferPopup::playButton)
            .Add("playButtonText", &DecisionLevelsOfferPopup::playButtonText)
            .Add("animalLevelText", &DecisionLevelsOfferPopup::animalLevelText)
            .Add("shine", &DecisionLevelsOfferPopup::shine);
    }

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> playButtonText;
    engine::Ref<engine::Text> animalLevelText;
    engine::Ref<engine::Image> shine;

protected:
    void OnDestroy() override;

private:
    engine::Tween _shineSequence;
    engine::Sequence heartBeat_;
};

} // namespace game
