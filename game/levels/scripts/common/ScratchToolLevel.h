#pragma once

#include "engine/skeleton/Skeleton.h"
#include "game/levels/scripts/common/ScratchLevel.h"

#include <string>
#include <string_view>

namespace game {

class MechanicExtras;

/// The tool of a scratch level whose eraser turns into an animated tool while it cuts: the
/// object shows, in place of the pointer's sprite, from the moment the pointer enters a passive
/// trigger until the finger is lifted. Kept apart from the per-level template so that its code
/// is shared by every level.
class ScratchToolFields {
public:
    /// The animated tool; its object is switched off until the pointer cuts.
    engine::Ref<engine::Skeleton> tool;
    /// Set while the tool is shown.
    bool isAnimationPlaying = false;

protected:
    /// The tool shown and `pointer`'s sprite hidden, once a stroke; `logsEveryCall` writes the
    /// flag first on every call.
    void PlayTool(game::MechanicExtras& pointer, bool logsEveryCall);
    /// The tool hidden, when shown.
    void PauseTool();
};

/// The scratch family with a tool (see `ScratchToolFields`). `Self` declares its row as a
/// scratch level does, the tool's asset field name (`static constexpr std::string_view
/// kToolField`) and whether every trigger entry is logged (`static constexpr bool
/// kLogsEveryEntry`).
template <class Self> class ScratchToolLevel : public ScratchLevel<Self>, public ScratchToolFields {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        ScratchLevel<Self>::DescribeFields(fields);
        fields.Add(std::string(Self::kToolField), &ScratchToolFields::tool);
    }

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        ScratchLevel<Self>::InitializeMechanics(gameManager);
        const auto& pointer = this->Eraser->MechanicExtras;
        pointer->SetOnTriggerEnter(this->Bind(&ScratchToolLevel::Cut));
        pointer->SetOnPointerUp(this->Bind(&ScratchToolLevel::Lift));
    }

private:
    void Cut() { PlayTool(*this->Eraser->MechanicExtras, Self::kLogsEveryEntry); }
    void Lift() { PauseTool(); }
};

} // namespace game
