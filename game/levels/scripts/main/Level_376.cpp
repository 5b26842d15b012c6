// Decoy-only level Level_376: the one item is a decoy; touching any target shows two children
// of `mirror`, touching "PassiveTrigger_0" completes the level at once.
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Reacts to a dragged decoy through a pair of trigger callbacks instead of a step list. WireItem
// registers them and schedules the laser and mirror to appear after kit::D(0). Each enter shows
// the mirror's children and each exit hides them, while an enter on the right target also starts
// the completion.
class Level_376 final : public DragLevel<Level_376> {
public:
    static constexpr DragRow kRow{
        .mode = ItemMode::Own, .opening = {kit::A(0)}, .openingAt = kit::OpeningAt::BeforeHints};

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        DragLevel::DescribeFields(fields);
        fields.Add("laser", &Level_376::laser).Add("mirror", &Level_376::mirror);
    }

    engine::Ref<engine::SceneObject> laser;
    /// Its children 0 and 1 show while the item touches a target.
    engine::Ref<engine::SceneObject> mirror;

protected:
    void WireItem(const engine::Ref<game::GameManager>& gameManager) override {
        Item->InitializeForFake(gameManager, Bind(&Level_376::DoOnTriggerEnter),
                                Bind(&Level_376::DoOnTriggerExit), kRow.slot);
        After(kit::D(0), &Level_376::ShowLaserAndMirror);
    }

private:
    static constexpr const char* kRightTarget = "PassiveTrigger_0";
    static constexpr float kCompletionSeconds = 2.f;

    void DoOnTriggerEnter() {
        // Runs before the target is checked, so a wrong target lights the mirror too.
        ShowMirrorChildren(true);
        const auto& touched = Item->MechanicExtras ? Item->MechanicExtras->PassiveTrigger
                                                   : engine::Ref<engine::Collider>();
        // The match is on the exact object name, so renaming that object in the scene would leave
        // the level without its completion.
        if (!touched || touched->GetSceneObject()->Name() != kRightTarget) return;
        Sw(1);
        Item->Disable();
        CompleteByTime(kCompletionSeconds);
    }
    void DoOnTriggerExit() { ShowMirrorChildren(false); }

    void ShowLaserAndMirror() {
        Show(laser);
        Show(mirror);
    }
    void ShowMirrorChildren(bool on) {
        if (!mirror) return;
        const auto transform = mirror->GetTransform();
        // Stops at the real child count, so a mirror with one child switches child 0 and never
        // asks for child 1.
        for (int child = 0; child < 2 && child < transform->ChildCount(); ++child) {
            transform->GetChild(child)->GetSceneObject()->SetActive(on);
        }
    }
};

QUIMBLY_REGISTER_LEVEL(Level_376, (Level_376::Needs()));

} // namespace game
