#pragma once

#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Skeleton;
}

namespace game {

/// A row of the petal-tap levels: the animation of `Skeleton_0` after an odd and after an even
/// press, and whether the presses play the petal cues.
struct PetalRow {
    /// The taps the asset holds, each with its hint.
    int taps = 0;
    int oddAnimation = 1;
    int evenAnimation = 2;
    bool cues = false;
};

/// The asset fields of the petal-tap levels.
class PetalTapFields : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Taps", &PetalTapFields::Taps)
            .Add("PetalAnimations", &PetalTapFields::PetalAnimations);
    }

    Taps Taps;
    std::vector<engine::Ref<engine::Skeleton>> PetalAnimations;
    /// The taps pressed so far, in press order.
    CustomTapLevel::Taps playedTaps;

    /// Every tap enabled that has not been pressed when `isActive`, every tap disabled else.
    void SetActiveTaps(bool isActive) {
        for (const auto& tap : Taps) {
            if (!tap) continue;
            const bool played =
                std::find(playedTaps.begin(), playedTaps.end(), tap) != playedTaps.end();
            if (isActive && !played) {
                tap->Enable();
            } else {
                tap->Disable();
            }
        }
    }

protected:
    /// The press on tap `index`, as `row` plays it.
    void Petal(std::size_t index, const PetalRow& row);

    /// The two slots shown from the start, empty.
    int SlotCount() const override { return 2; }
    void Setup() override;
};

/// The petal-tap family: a set of taps, each pressed once; every press plays that tap's petal
/// animation and locks all taps for 1 s, and the last press completes. `Self` declares
/// `static constexpr PetalRow kRow`.
template <class Self> class PetalTapLevel : public PetalTapFields {
public:
    static LevelScriptNeeds Needs() {
        constexpr const PetalRow& row = Self::kRow;
        LevelScriptNeeds needs{.mechanicCount = row.taps,
                               .animationIndices = {0, row.oddAnimation, row.evenAnimation}};
        if (row.cues) needs.cueIndices = {0, 1, 2, 3};
        return needs;
    }

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Register(Taps);
        WireEach(Taps, gameManager, &PetalTapLevel::Press);
    }

private:
    void Press(std::size_t index) { Petal(index, Self::kRow); }
};

} // namespace game
