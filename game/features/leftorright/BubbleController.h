#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <memory>

namespace game {

class LeftOrRightSelectionContainer;

/// One option bubble of a left-or-right step: the option's icon beside the character, which
/// flies to the step's tab when the option is chosen.
class BubbleController : public engine::Component {
public:
    /// Binds the bubble to catalogue record `dataIndex` and its side, then grows it in.
    void Initialize(std::shared_ptr<LeftOrRightSelectionContainer> tabData, bool isLeft, int dataIndex);
    /// The icon shows the side's sprite of record `index`.
    void SetBubbleData(int index);
    /// Grows from 0 to 0.9 in 0.3 s, then a light vibration.
    void ScaleUp();
    /// Shrinks to 0 in 0.3 s and is destroyed.
    void ScaleDown();
    /// The chosen icon's flight: badge off, icon and burst released, the bubble shrinks away,
    /// the icon drops 50 units and jumps to `target` while shrinking to `minScale`; then
    /// `onCompleteCallback`.
    void MoveToTab(engine::Vector3 target, std::function<void()> onCompleteCallback);
    /// Detaches the icon and the burst to the top of the scene and plays the burst.
    void ReleaseIcon();
    bool IsLeft() const { return _isLeft; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("iconRenderer", &BubbleController::iconRenderer)
            .Add("rewardedIconRenderer", &BubbleController::rewardedIconRenderer)
            .Add("bubbleParticle", &BubbleController::bubbleParticle)
            .Add("minScale", &BubbleController::minScale);
    }

    engine::Ref<engine::SpriteRenderer> iconRenderer;
    engine::Ref<engine::SpriteRenderer> rewardedIconRenderer;
    /// The burst played when the bubble is chosen (played by switching it on).
    engine::Ref<engine::SceneObject> bubbleParticle;
    /// The icon's scale once it lands on the tab.
    float minScale = 0.3f;

private:
    bool _isLeft = false;
    std::shared_ptr<LeftOrRightSelectionContainer> _tabData;
};

} // namespace game
