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
/// paired with it, or, where `Onto` names an object for that move, straight onto that object
/// once it shows. The game itself never reads it.
class SolutionRecipe : public engine::Component {
public:
    static void DescribeFields(engine::FieldList<SolutionRecipe>& fields) {
        fields.Add("Moves", &SolutionRecipe::Moves).Add("Onto", &SolutionRecipe::Onto);
    }

    std::vector<engine::Ref<MechanicBase>> Moves;
    /// By move: the object a drag is carried onto instead of along its hint; null or missing:
    /// along its hint.
    std::vector<engine::Ref<engine::SceneObject>> Onto;
};

} // namespace game
