// Custom-tap level Level_222: debounced; the first accepted press loops animation 1, the second
// loops 2 and completes, then loops 3 once 2 has played; each shows its own entry of `sprites`.
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_222 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Tap", &Level_222::Tap).Add("sprites", &Level_222::sprites);
    }

    static constexpr int kLastClick = 2;

    engine::Ref<game::Tap> Tap;
    std::vector<engine::Ref<engine::SceneObject>> sprites;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(Tap, gameManager, Bind(&Level_222::OnClick));
        Mechanics.push_back(Tap);
    }

private:
    void OnClick() {
        if (!Debounced()) return;
        if (clickCount < kLastClick) {
            ++clickCount;
            Sw(clickCount, kit::Loop::Yes);
            Cue(3);
            if (clickCount == kLastClick) {
                Done(kit::D(2));
                All();
                SwD(3, kit::D(2), kit::Loop::Yes);
                Tap->Disable();
            }
        }
        SetSprites(clickCount);
    }
    /// Only entry `index` of `sprites` shown, none when it lies outside the list.
    void SetSprites(int index) {
        for (const auto& sprite : sprites) Hide(sprite);
        if (index >= 0 && index < static_cast<int>(sprites.size())) Show(sprites[index]);
    }

    int clickCount = 0;
};

QUIMBLY_REGISTER_LEVEL(Level_222,
                       {.mechanicCount = 1, .animationIndices = {0, 1, 2, 3}, .cueIndices = {3}});

} // namespace game
