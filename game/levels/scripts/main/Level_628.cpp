// Choice level Level_628: one tap among decoy drags; the tap plays animation 1 and completes a
// second later, the decoys only go back to their places.
#include "engine/log/EngineLog.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_628 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap", &Level_628::tap).Add("drags", &Level_628::drags);
    }

    engine::Ref<game::Tap> tap;
    std::vector<engine::Ref<game::Drag>> drags;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(tap, gameManager, Bind(&Level_628::DoOnComplete));
        Mechanics.push_back(tap);
        for (const auto& drag : drags) {
            drag->InitializeForFake(gameManager, [] { engine::EngineLog::Log("trigger enter"); },
                                    [] { engine::EngineLog::Log("trigger exit"); }, -1);
            Mechanics.push_back(drag);
        }
    }

private:
    void DoOnComplete() {
        Done(kit::Sec(1));
        Sw(1);
        LevelHint->Kill(tap);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_628, {.mechanicCount = 3, .animationIndices = {0, 1}});

} // namespace game
