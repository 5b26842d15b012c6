// Own-target level Level_619: every item onto the target at its own index, drawn at 1.5 times
// its size while held; a delivered item is hidden and its picture shown, the last completes.
#include "engine/log/EngineLog.h"
#include "game/levels/scripts/common/OwnTargetLevel.h"

namespace game {

class Level_619 final : public OwnTargetLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        OwnTargetLevel::DescribeFields(fields);
        fields.Add("sprites", &Level_619::sprites);
    }

    static constexpr float kHeldScale = 1.5f;

    std::vector<engine::Ref<engine::SceneObject>> sprites;

protected:
    int SlotCount() const override { return 4; }
    void WireItem(std::size_t index) override { ScaleWhileHeld(drags[index], kHeldScale); }
    void Deliver(std::size_t index) override {
        Hide(drags[index]);
        if (index < sprites.size()) Show(sprites[index]);
        engine::EngineLog::Log("DoOnCompleteForDrag");
    }
};

QUIMBLY_REGISTER_LEVEL(Level_619, {.mechanicCount = 4, .animationIndices = {0}});

} // namespace game
