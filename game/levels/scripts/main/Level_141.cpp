// Custom-tap level Level_141: four fireflies to catch in any order, the first three each
// showing one in the jar; the fourth empties the jar and completes 2 s later with animation 4.
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_141 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Taps", &Level_141::Taps)
            .Add("FireFlies", &Level_141::FireFlies)
            .Add("FireFliesInJar", &Level_141::FireFliesInJar);
    }

    /// Seconds between the fireflies' starting points in their animation.
    static constexpr float kPhaseSeconds = 0.8f;
    static constexpr int kFireFlies = 4;

    std::vector<engine::Ref<game::Tap>> Taps;
    std::vector<engine::Ref<engine::Skeleton>> FireFlies;
    std::vector<engine::Ref<engine::SceneObject>> FireFliesInJar;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>&) override { Register(Taps); }
    void Setup() override {
        for (std::size_t i = 0; i < FireFlies.size(); ++i) {
            SkeletonTools::SetTime(FireFlies[i], kPhaseSeconds * static_cast<float>(i), true);
        }
        WireEach(Taps, GameManager, &Level_141::OnClickTap);
    }

private:
    void OnClickTap(std::size_t i) {
        const int n = CountPress();
        if (n < kFireFlies && n <= static_cast<int>(FireFliesInJar.size()))
            Show(FireFliesInJar[n - 1]);
        Hide(FireFlies[i]);
        LevelHint->Kill(Taps[i]);
        HandOver(kit::HintButton::IfLive);
        if (n != kFireFlies) return;
        Sw(4);
        Done(kit::Sec(2));
        for (const auto& jar : FireFliesInJar) Hide(jar);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_141, {.mechanicCount = 4, .animationIndices = {0, 4}});

} // namespace game
