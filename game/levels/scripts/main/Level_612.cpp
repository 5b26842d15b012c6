// Swap level Level_612: four tiles, each with its own target slot. A dropped tile swaps places
// with the tile standing there; a tile that arrives on its target, dropped there or pushed
// there, plays its animation and leaves the board. The fourth to do so completes after 1 s.
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/DragTargetValues.h"
#include "game/levels/scripts/common/SwapBoardLevel.h"

#include <map>

namespace game {

class Level_612 final : public SwapBoardLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        SwapBoardLevel::DescribeFields(fields);
        fields.Add("passiveTriggers", &Level_612::passiveTriggers)
            .Add("skeletons", &Level_612::skeletons);
    }

    static constexpr int kTiles = 4;

    std::vector<engine::Ref<engine::SceneObject>> passiveTriggers;
    std::vector<engine::Ref<engine::Skeleton>> skeletons;

protected:
    /// Tile i plays animation 1 + 2i of its skeleton on its target.
    void WireItem(std::size_t index) override {
        if (index >= passiveTriggers.size() || index >= skeletons.size()) return;
        dragAndTargetValues[drags[index].Get()] = DragTargetValues{
            passiveTriggers[index], skeletons[index], 1 + 2 * static_cast<std::int32_t>(index)};
    }
    void Recorded(const Slot& slot, const Item& tile) override {
        engine::EngineLog::Log("passive trigger: " + slot->Name() +
                               " , drag name: " + tile->GetSceneObject()->DisplayName());
    }
    void Drop(const Item& tile, const Slot& slot) override {
        const auto standing = board.Find(slot);
        LeaveFirstSlot(slot, standing);
        SetNewPositionToDrag(tile, slot);
        CheckIsOnTargetPosAndPlayAnim(tile, {});
        if (standing && standing != tile) {
            SetNewPositionToDrag(standing, firstPassiveTrigger);
            CheckIsOnTargetPosAndPlayAnim(standing, firstPassiveTrigger);
        }
    }

private:
    static std::string Text(const Slot& slot) { return slot ? slot->DisplayName() : std::string(); }
    void CheckIsOnTargetPosAndPlayAnim(const Item& tile, const Slot& slot) {
        const auto values = dragAndTargetValues.find(tile.Get());
        const Slot at = slot ? slot : TouchedSlot(*tile);
        engine::EngineLog::Log("targetPassiveTrigger: " + Text(at) + " passiveTrigger " +
                               Text(slot));
        if (values == dragAndTargetValues.end() || !at ||
            at != values->second.targetPassiveTrigger) {
            return;
        }
        SwitchTo(values->second.skeleton, values->second.skeletonIndex);
        LevelHint->Kill(tile);
        Hide(tile);
        // No tile can touch that slot again.
        Hide(at);
        engine::EngineLog::Log("currentPassiveTrigger " + at->Name());
        if (++counter == kTiles) {
            CompleteByTime(1.f);
        } else {
            HandOver(kit::HintButton::IfLive);
        }
    }

    std::map<const game::Drag*, DragTargetValues> dragAndTargetValues;
    int counter = 0;
};

QUIMBLY_REGISTER_LEVEL(Level_612, {.mechanicCount = 4, .animationIndices = {0}});

} // namespace game
