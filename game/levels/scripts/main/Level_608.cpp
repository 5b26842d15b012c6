// Choice level Level_608: one real tap among fakes; fake tap n plays animation n, the real tap
// animation 4 and completes a second later.
#include "engine/log/EngineLog.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

#include <string>

namespace game {

class Level_608 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("realTap", &Level_608::realTap).Add("fakeTaps", &Level_608::fakeTaps);
    }

    static constexpr int kRealAnimation = 4;

    engine::Ref<game::Tap> realTap;
    std::vector<engine::Ref<game::Tap>> fakeTaps;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(realTap, gameManager, Bind(&Level_608::DoOnComplete));
        Mechanics.push_back(realTap);
        WireEach(fakeTaps, gameManager, &Level_608::FakeTap);
    }

private:
    void DoOnComplete() {
        Done(kit::Sec(1));
        Sw(kRealAnimation);
        LevelHint->Kill(realTap);
    }
    /// `FakeTapFunction(j + 1)` for entry j.
    void FakeTap(std::size_t j) { FakeTapFunction(static_cast<int>(j) + 1); }
    void FakeTapFunction(int n) {
        engine::EngineLog::Log("Fake tap index: " + std::to_string(n));
        Sw(n);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_608, {.mechanicCount = 1, .animationIndices = {0, 1, 2, 3, 4}});

} // namespace game
