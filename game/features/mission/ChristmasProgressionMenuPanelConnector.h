#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sprites/Sprite.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// One reward of the progression menu: a lock while the reward is pending, its number and a
/// green light once it has been handed out.
class ChristmasProgressionMenuPanelConnector : public engine::Component {
public:
    /// Seconds the lock shakes before it opens.
    static constexpr float kLockerShakeSeconds = 2.f;

    /// Shows the reward as handed out, numbered `numberValue` + 1.
    void UnlockPanel(int numberValue);
    /// Shows the lock.
    void LockPanel();
    /// Shakes the lock, then shows it open with the green light on.
    void PlayLockerAnimation();
    /// Stops the shake; hides the lock and the number; the green light off.
    void ClearConnectors();

    /// Set by `PlayLockerAnimation`; the menu clears it when it plays the reward's star.
    bool IsAnimationTriggered = false;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        using Self = ChristmasProgressionMenuPanelConnector;
        fields.Add("_lockedImage", &Self::_lockedImage)
            .Add("_numberText", &Self::_numberText)
            .Add("_recentlyUnlockedSprite", &Self::_recentlyUnlockedSprite)
            .Add("_greenLightImage", &Self::_greenLightImage);
    }

    engine::Ref<engine::Image> _lockedImage;
    engine::Ref<engine::Text> _numberText;
    /// The picture of the opened lock.
    engine::Sprite _recentlyUnlockedSprite;
    engine::Ref<engine::Image> _greenLightImage;

protected:
    void OnDestroy() override;

private:
    /// Shakes the lock's rotation about z, 200 degrees at most, 10 shakes a second with up to
    /// 90 degrees of randomness, fading out.
    engine::Tween ShakeLockedImage();

    engine::Tween _lockerAnimationTween;
};

} // namespace game
