#pragma once

#include "game/levels/mechanics/DrawUtility.h"
#include "game/levels/scripts/common/KitLevel.h"

namespace game {

/// The sandbox stroke levels: one stroke through exactly `kDrawCount` targets runs the
/// level's own `Complete`, which switches every target off and finishes as the level says.
class StrokeFinishLevel : public KitLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("drawUtility", &StrokeFinishLevel::drawUtility);
    }

    static constexpr int kDrawCount = 7;

    engine::Ref<game::DrawUtility> drawUtility;

    /// `Skeleton_0` stays as the asset starts it.
    void PlayScreen() override {}

protected:
    virtual void Complete() = 0;

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        drawUtility->InitializeCustomComplete(gameManager, kDrawCount,
                                              Bind(&StrokeFinishLevel::Complete));
        Mechanics.push_back(drawUtility);
    }
    /// Every object of `PassiveTriggers` off.
    void HideTargets() {
        for (const auto& target : PassiveTriggers) Hide(target);
    }
};

} // namespace game
