// Single-drag level Level_375: the item lies in the scene as `hairPin` and shows its own
// sprite only while it is held; after the success the hair pin stays hidden.
#include "engine/object/SceneObject.h"
#include "game/core/WeakAction.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_375 final : public DragLevel<Level_375> {
public:
    static constexpr DragRow kRow{.mode = ItemMode::Own,
                                  .slots = 2,
                                  .delay = kit::D(1) + 1,
                                  .opening = {kit::A(0), kit::A(1)},
                                  .openingAt = kit::OpeningAt::BeforeHints,
                                  .steps = {kit::Guard, kit::Own, kit::Sw(1), kit::Next, kit::Hide,
                                            kit::A(2), kit::A(3), kit::A(4)}};

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        DragLevel::DescribeFields(fields);
        fields.Add("hairPin", &Level_375::hairPin);
    }

    /// The item as it lies in the scene before it is picked up.
    engine::Ref<engine::SceneObject> hairPin;

protected:
    void WireItem(const engine::Ref<game::GameManager>& gameManager) override {
        Item->InitializeForDefault(gameManager, Bind(&Level_375::Complete), kRow.slot,
                                   Seconds(kRow.delay));
        if (!Item->MechanicExtras) return;
        Item->MechanicExtras->EnableSprite(false);
        Item->OnPointerDown(WeakAction(*this, [](Level_375& self) {
            self.Hide(self.hairPin);
            self.Item->MechanicExtras->EnableSprite(true);
        }));
        Item->OnPointerUp(WeakAction(*this, [](Level_375& self) {
            if (self.isCompleted) return;
            self.Show(self.hairPin);
            self.Item->MechanicExtras->EnableSprite(false);
        }));
    }

    void OwnStep() override { isCompleted = true; }

private:
    bool isCompleted = false;
};

QUIMBLY_REGISTER_LEVEL(Level_375, (Level_375::Needs()));

} // namespace game
