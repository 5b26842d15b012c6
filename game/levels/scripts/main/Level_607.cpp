// Counter level Level_607: count from 3 up to 5 and submit; the level completes a second later.
// Two eggs lie under the first movable item: they show, and take presses, once it is dropped
// off the target it rests on.
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/CounterLevel.h"

#include <string>

namespace game {

class Level_607 final : public CounterLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CounterLevel::DescribeFields(fields);
        fields.Add("drags", &Level_607::drags)
            .Add("eggTap1", &Level_607::eggTap1)
            .Add("eggTap2", &Level_607::eggTap2)
            .Add("passiveTrigger", &Level_607::passiveTrigger);
    }

    Level_607() : CounterLevel(3, 5) {}

    Drags drags;
    engine::Ref<game::Tap> eggTap1;
    engine::Ref<game::Tap> eggTap2;
    engine::Ref<engine::SceneObject> passiveTrigger;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        SetUpFreeDrags(&Level_607::drags, gameManager);
        if (!drags.empty()) drags.front()->OnPointerUp(Bind(&Level_607::LiftFirstItem));
        WireCounter(gameManager);
        Wire(eggTap1, gameManager, Bind(&Level_607::PressEgg1));
        Wire(eggTap2, gameManager, Bind(&Level_607::PressEgg2));
        if (drags.size() >= 2) Mechanics.assign({drags[0], eggTap2, drags[1], plusTap});
        ShowEggs(false);
    }
    void OnPointerUp_Drag(const engine::Ref<game::Drag>& drag) override {
        const auto at = drag->GetTransform()->Position();
        engine::EngineLog::Log("Last pos (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                               ", " + std::to_string(at.z) + ")");
        CounterLevel::OnPointerUp_Drag(drag);
    }
    void OnNumber(int sum) override {
        if (sum == targetNumber && LevelHint->IsThereAnyPlaying()) LevelHint->Kill(plusTap);
    }
    void Succeed() override { Done(kit::Sec(1)); }

private:
    /// The first item released: off every target it lets the eggs out; still on one it goes
    /// back to its place.
    void LiftFirstItem() {
        const auto& item = drags.front();
        if (Guard(*item)) {
            item->OnPointerUpForFake();
            return;
        }
        ShowEggs(true);
        Hide(passiveTrigger);
    }
    void ShowEggs(bool shown) {
        for (const auto& egg : {eggTap1, eggTap2}) {
            if (const auto image = egg ? egg->Image() : nullptr) image->SetEnabled(shown);
        }
    }
    void PressEgg1() { PlayEggAnimation(eggTap1); }
    void PressEgg2() {
        PlayEggAnimation(eggTap2);
        LevelHint->Kill(eggTap2);
        HandOver(kit::HintButton::IfLive);
    }
    void PlayEggAnimation(const engine::Ref<game::Tap>& eggTap) {
        if (eggTap->MechanicExtras && eggTap->MechanicExtras->itemSprite)
            eggTap->MechanicExtras->itemSprite->SetEnabled(false);
        if (eggTap->GetTransform()->ChildCount() > 1) Show(eggTap->GetTransform()->GetChild(1));
    }
};

QUIMBLY_REGISTER_LEVEL(Level_607, {.mechanicCount = 4, .animationIndices = {0}});

} // namespace game
