// Swap level Level_579, a colour sort: a scoop dropped on any slot swaps places with the scoop
// standing there. Solved, after 1 s, when every cone holds three or more scoops, all of one
// name.
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "game/levels/scripts/common/SwapBoardLevel.h"

namespace game {

class Level_579 final : public SwapBoardLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        SwapBoardLevel::DescribeFields(fields);
        fields.Add("iceCreams", &Level_579::iceCreams);
    }

    /// The cones; a cone's first child is its holder, whose children are its scoops.
    std::vector<engine::Ref<engine::Transform>> iceCreams;

protected:
    void SetCurrentPassiveTrigger(std::size_t index) override {
        if (_currentDragObject) {
            engine::EngineLog::Warning("There is already selected drag object!!");
            return;
        }
        SwapBoardLevel::SetCurrentPassiveTrigger(index);
        _currentDragObject = drags[index];
    }
    void Drop(const Item& held, const Slot& slot) override {
        const auto standing = GetTargetDrag(slot);
        LeaveFirstSlot(slot, standing);
        SetNewPositionToDrag(standing, firstPassiveTrigger);
        SetNewPositionToDrag(held, slot);
        _currentDragObject = {};
        if (IsCompletedAllIceCreams()) {
            DisableAllDrags();
            CompleteByTime(1.f);
        }
    }
    void Returned(const Item& /*item*/) override { _currentDragObject = {}; }
    /// Onto the slot, and into the holder of the slot's cone as its last scoop.
    void SetNewPositionToDrag(const Item& item, const Slot& slot) override {
        if (!item || !slot) return;
        SwapBoardLevel::SetNewPositionToDrag(item, slot);
        const auto cone = slot->GetTransform()->Parent();
        if (cone && cone->ChildCount() > 0)
            item->GetTransform()->SetParent(cone->GetChild(0), true);
    }

private:
    Item GetTargetDrag(const Slot& slot) const {
        const auto scoop = board.Find(slot);
        engine::EngineLog::Log("target drag: " + (scoop ? scoop->GetSceneObject()->Name() : ""));
        return scoop;
    }
    bool IsCompletedAllIceCreams() const {
        for (const auto& cone : iceCreams) {
            if (!cone || cone->ChildCount() == 0 || !IsDragsSameColor(*cone->GetChild(0))) {
                return false;
            }
        }
        return true;
    }
    /// Three or more scoops, all of one name: one or two never pass.
    static bool IsDragsSameColor(const engine::Transform& holder) {
        int equalPairs = 0;
        for (int i = 0; i + 1 < holder.ChildCount(); ++i) {
            if (holder.GetChild(i)->GetSceneObject()->Name() !=
                holder.GetChild(i + 1)->GetSceneObject()->Name()) {
                return false;
            }
            ++equalPairs;
        }
        return equalPairs > 1;
    }
    void DisableAllDrags() {
        for (const auto& scoop : drags) scoop->Disable();
    }

    engine::Ref<game::Drag> _currentDragObject;
};

QUIMBLY_REGISTER_LEVEL(Level_579, {.mechanicCount = 9, .animationIndices = {0}});

} // namespace game
