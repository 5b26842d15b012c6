#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

#include <vector>

namespace game {

class MechanicBase;

/// The moves that solve a level whose hints run out before it is solved (a level that kills
/// its last hint early, or never kills a finished step's hint, or one hint that shows only the
/// first of a drag's two targets), carried by its asset beside the script for the autoplayer.
/// Each move names a mechanic: a tap is tapped, a drag is dragged along the path of the hint
/// paired with it, or the way the entry of `Paths` at the move's index gives. The game itself
/// never reads it.
class SolutionRecipe : public engine::Component {
public:
    static void DescribeFields(engine::FieldList<SolutionRecipe>& fields) {
        fields.Add("Moves", &SolutionRecipe::Moves)
            .Add("Paths", &SolutionRecipe::Paths)
            .Add("HoldSeconds", &SolutionRecipe::HoldSeconds);
    }

    std::vector<engine::Ref<MechanicBase>> Moves;
    /// By move: an object with children, whose positions are the move's path in child order; an
    /// object without children, onto which the drag is carried once it shows; null, or past the
    /// end: the path of the mechanic's hint.
    std::vector<engine::Ref<engine::SceneObject>> Paths;
    /// By move: the seconds a tap keeps its press before the release (a held button); missing
    /// or 0, a plain tap.
    std::vector<float> HoldSeconds;
};

} // namespace game
