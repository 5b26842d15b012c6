/*
 * Switches one reward's pictures between locked and handed out, and animates the step between
 * them. LockPanel and UnlockPanel both go through ClearConnectors first, so neither state inherits
 * pictures or a running shake from the other. PlayLockerAnimation expects the lock to be showing
 * already, and leaves a flag that the menu reads on closing.
 */
#include "game/features/mission/ChristmasProgressionMenuPanelConnector.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/WeakAction.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/tools/RandomSource.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace game {

QUIMBLY_REGISTER_COMPONENT(ChristmasProgressionMenuPanelConnector);

void ChristmasProgressionMenuPanelConnector::ClearConnectors() {
    // The shake is killed first, as its completion would otherwise swap the sprite and light up a
    // panel that has since been redrawn.
    _lockerAnimationTween.Kill();
    GenericTools::SetActive(_lockedImage, false);
    GenericTools::SetActive(_numberText, false);
    if (_greenLightImage) _greenLightImage->SetEnabled(false);
}

void ChristmasProgressionMenuPanelConnector::LockPanel() {
    ClearConnectors();
    GenericTools::SetActive(_lockedImage, true);
}

void ChristmasProgressionMenuPanelConnector::UnlockPanel(int numberValue) {
    ClearConnectors();
    GenericTools::SetActive(_numberText, true);
    if (_numberText) _numberText->SetText(std::to_string(numberValue + 1));
    if (_greenLightImage) _greenLightImage->SetEnabled(true);
}

void ChristmasProgressionMenuPanelConnector::PlayLockerAnimation() {
    // Set before the picture is checked, so the menu still finds this connector and hands the
    // reward out when there is no lock to shake.
    IsAnimationTriggered = true;
    if (!_lockedImage) return;
    _lockerAnimationTween = ShakeLockedImage().OnComplete(
        WeakAction(*this, [](ChristmasProgressionMenuPanelConnector& self) {
            if (self._lockedImage) self._lockedImage->SetSprite(self._recentlyUnlockedSprite);
            GenericTools::SetActive(self._greenLightImage, true);
        }));
}

engine::Tween ChristmasProgressionMenuPanelConnector::ShakeLockedImage() {
    constexpr float kStrength = 200.f;
    constexpr int kVibrato = 10;
    constexpr int kRandomnessDegrees = 90;
    // 10 shakes a second for 2 seconds give 20 peaks; the extra element of the vector stays 0 as
    // the resting end.
    const int shakes = static_cast<int>(kVibrato * kLockerShakeSeconds);
    // Each peak leans the other way from the one before, by the strength left after the fade,
    // shortened by a random tilt of its direction; the last one is back at rest.
    std::vector<float> peaks(shakes + 1, 0.f);
    for (int i = 0; i < shakes; ++i) {
        const float fade = 1.f - static_cast<float>(i) / static_cast<float>(shakes);
        const int tilt = RandomSource::Range(-kRandomnessDegrees, kRandomnessDegrees + 1);
        const float lean = std::cos(static_cast<float>(tilt) * std::numbers::pi_v<float> / 180.f);
        // Tilts from -90 to 90 degrees have a cosine from 0 to 1, so the tilt weakens a peak but
        // never flips its side. For i = 5 and a tilt of 60, the fade is 0.75 and the peak is -1 *
        // 200 * 0.75 * 0.5 = -75 degrees.
        peaks[i] = (i % 2 == 0 ? 1.f : -1.f) * kStrength * fade * lean;
    }
    auto transform = _lockedImage->GetTransform();
    const engine::Vector3 rest = transform->LocalEulerAngles();
    return engine::Tween::Value(
               0.f, 1.f, kLockerShakeSeconds,
               [transform, rest, peaks, shakes](float progress) {
                   const float at = progress * static_cast<float>(shakes);
                   // Progress 0.275 gives 5.5, halfway between peaks 5 and 6. At progress 1 the
                   // cap holds i at 19, so peaks[i + 1] stays in range and z ends at 0.
                   const int i = std::min(static_cast<int>(at), shakes - 1);
                   const float z =
                       peaks[i] + (peaks[i + 1] - peaks[i]) * (at - static_cast<float>(i));
                   transform->SetLocalEulerAngles(rest + engine::Vector3{0.f, 0.f, z});
               })
        .SetTarget(transform);
}

void ChristmasProgressionMenuPanelConnector::OnDestroy() {
    _lockerAnimationTween.Kill();
}

} // namespace game
