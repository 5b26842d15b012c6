// Custom-tap level Level_325: three taps in any order, each showing its cover; the third hides
// the covers and completes 2 s later with animation 4.
#include "game/levels/scripts/common/CustomTapLevel.h"

#include <array>

namespace game {

class Level_325 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Tap1", &Level_325::Tap1)
            .Add("Tap2", &Level_325::Tap2)
            .Add("Tap3", &Level_325::Tap3)
            .Add("cover1", &Level_325::cover1)
            .Add("cover2", &Level_325::cover2)
            .Add("cover3", &Level_325::cover3);
    }

    engine::Ref<game::Tap> Tap1;
    engine::Ref<game::Tap> Tap2;
    engine::Ref<game::Tap> Tap3;
    engine::Ref<engine::SpriteRenderer> cover1;
    engine::Ref<engine::SpriteRenderer> cover2;
    engine::Ref<engine::SpriteRenderer> cover3;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        WireEach(AllTaps(), gameManager, &Level_325::DoOnClick);
        Register(AllTaps());
    }

private:
    /// `DoOnClick_Tap1` to `_Tap3`: the hint button comes back for all but the last tap.
    void DoOnClick(std::size_t i) {
        Retire(AllTaps()[i], kit::RetireBy::Disable);
        Show(Covers()[i]);
        if (i + 1 < AllTaps().size()) HandOver(kit::HintButton::IfLive);
        CheckForComplete();
    }
    void CheckForComplete() {
        if (++tapCount != static_cast<int>(AllTaps().size())) return;
        Cue(0);
        Sw(4);
        for (const auto& cover : Covers()) Hide(cover);
        Done(kit::Sec(2));
    }
    Taps AllTaps() const { return {Tap1, Tap2, Tap3}; }
    std::array<engine::Ref<engine::SpriteRenderer>, 3> Covers() const {
        return {cover1, cover2, cover3};
    }

    int tapCount = 0;
};

QUIMBLY_REGISTER_LEVEL(Level_325,
                       {.mechanicCount = 3, .animationIndices = {0, 4}, .cueIndices = {0}});

} // namespace game
