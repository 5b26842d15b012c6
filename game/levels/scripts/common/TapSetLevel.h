#pragma once

#include "game/levels/scripts/common/CustomTapLevel.h"

#include <cstddef>

namespace game {

/// The tap-set levels: an array of custom taps in no slot, in hint order, each pressed to run
/// `ClickTap` with its index. A level that completes on its last press counts the presses
/// (`CountsPresses()`) and finishes in `Complete()`.
class TapSetLevel : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Taps", &TapSetLevel::Taps);
    }

    Taps Taps;

protected:
    virtual void ClickTap(std::size_t index) = 0;
    virtual void Complete() {}
    virtual bool CountsPresses() const { return false; }

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override;
    void Setup() override;
    /// The press counted; the last one runs `Complete` here.
    void CountAndCheck();
};

} // namespace game
