// Decoy-only level Level_560: the dragged tool reveals the eraser the first time it touches a
// target or leaves a collider, and the eraser stays; erasing the cover completes the level.
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/scripts/common/EraserToolLevel.h"

namespace game {

class Level_560 final : public EraserToolLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        DescribeToolFields(fields, "Eraser", "Cover");
        fields.Add("dragFirstPos", &Level_560::dragFirstPos);
    }

    /// The tool's local position once the level is solved.
    engine::Vector3 dragFirstPos{-466.f, -375.f, 0.f};

protected:
    void SetUpEraser(const engine::Ref<game::GameManager>& gameManager,
                     const engine::Ref<game::Eraser>& eraser,
                     const engine::Ref<engine::SpriteRenderer>& cover) override {
        if (!eraser) return;
        eraser->InitializeForEraser(gameManager, kShare, cover, Seconds(kit::D(kSuccess)),
                                    Bind(&Level_560::DoOnCompleteAdditional), kSuccess);
    }
    ToolExit OnToolExit() const override { return ToolExit::ShowsEraser; }

private:
    static constexpr float kShare = 0.85f;
    static constexpr int kSuccess = 1;

    void DoOnCompleteAdditional() {
        All();
        if (!drag) return;
        drag->GetTransform()->SetLocalPosition(dragFirstPos);
        if (drag->MechanicExtras) {
            drag->MechanicExtras->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
        }
    }
};

QUIMBLY_REGISTER_LEVEL(Level_560, (kit::SingleMechanicNeeds(kit::D(1), {kit::Sound::All()}, {})));

} // namespace game
