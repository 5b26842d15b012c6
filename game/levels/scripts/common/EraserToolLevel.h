#pragma once

#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/mechanics/erase/Eraser.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <string>
#include <string_view>

namespace game {

/// What the tool's leaving a collider does to the eraser it reveals.
enum class ToolExit { ShowsEraser, HidesEraser };

/// The decoy-only levels whose dragged tool reveals a scratch-off eraser: `drag` is a decoy
/// (no slot, no completion, back to its start on every release) whose touching a target shows
/// the eraser and whose leaving any collider shows or hides it; the eraser, hidden from the
/// start, is the level's one hinted mechanic and the only thing that completes it. The level
/// sets the eraser up in its own mode (`SetUpEraser`) and binds the eraser and its cover under
/// its own field names.
class EraserToolLevel : public KitLevel {
public:
    /// The tool the player drags.
    engine::Ref<game::Drag> drag;

protected:
    template <class Owner>
    static void DescribeToolFields(engine::FieldList<Owner>& fields, std::string_view eraser,
                                   std::string_view cover) {
        KitLevel::DescribeFields(fields);
        fields.Add("drag", &EraserToolLevel::drag)
            .Add(std::string(eraser), &EraserToolLevel::eraser_)
            .Add(std::string(cover), &EraserToolLevel::cover_);
    }

    /// The eraser set up on the cover, with its threshold and completion action.
    virtual void SetUpEraser(const engine::Ref<game::GameManager>& gameManager,
                             const engine::Ref<game::Eraser>& eraser,
                             const engine::Ref<engine::SpriteRenderer>& cover) = 0;
    virtual ToolExit OnToolExit() const = 0;
    /// Once the mechanics are wired and the eraser hidden.
    virtual void AfterTool() {}

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) final;

private:
    void ShowEraser() { Show(eraser_); }
    void HideEraser() { Hide(eraser_); }

    engine::Ref<game::Eraser> eraser_;
    engine::Ref<engine::SpriteRenderer> cover_;
};

} // namespace game
