#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

namespace game {

class MechanicBase;

/// The moves that solve a level whose hints run out before it is solved (a level that kills
/// its last hint early, or never kills a finished step's hint), carried by its asset beside the
/// script for the autoplayer. Each move names a mechanic: a tap is tapped, a drag is dragged
/// along the path of the hint paired with it. The game itself never reads it.
class SolutionRecipe : public engine::Component {
public:
    static void DescribeFields(engine::FieldList<SolutionRecipe>& fields) {
        fields.Add("Moves", &SolutionRecipe::Moves)
            .Add("HoldSeconds", &SolutionRecipe::HoldSeconds);
    }

    std::vector<engine::Ref<MechanicBase>> Moves;
    /// By move: the seconds a tap keeps its press before the release (a held button); missing
    /// or 0, a plain tap.
    std::vector<float> HoldSeconds;
};

} // namespace game
