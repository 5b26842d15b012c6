#pragma once

#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/scripts/common/DragKitLevel.h"

#include <array>
#include <string_view>
#include <vector>

namespace game {

namespace kit {

/// How a counted level's items report a drop.
enum class CountedMode {
    /// `Drag::InitializeForCounter`: on any target, released there or 1 s after the touch.
    Counter,
    /// `Drag::InitializeForSpecialPassiveTrigger`: every release goes back and reports; the
    /// step judges the target by its name.
    Named,
};

/// The covers a counted row's steps fade: none, one `Cover`, or `Covers`, one per item.
enum class Covers { None, One, PerItem };

/// Slot indices of a row whose items stay where the asset placed them.
inline constexpr std::array<int, 4> kNoSlots{-1, -1, -1, -1};

/// The targets of a row whose item i belongs on the target named "PassiveTrigger_i".
inline constexpr std::array<std::string_view, 4> kOwnTargets{
    "PassiveTrigger_0", "PassiveTrigger_1", "PassiveTrigger_2", "PassiveTrigger_3"};

/// The four-item named template's steps: item i, on its own target, shows its object, hides
/// its target and itself, counts, offers the hint button again when i is below `hintOnBelow`,
/// and retires its hint.
constexpr std::array<Steps, 4> PlaceOnOwnTarget(int hintOnBelow) {
    std::array<Steps, 4> steps{};
    for (int i = 0; i < 4; ++i) {
        steps[static_cast<std::size_t>(i)] =
            i < hintOnBelow
                ? Steps{GuardTarget, ShowItemObject, HideTarget, Hide, Inc, Check, HintOn, Kill}
                : Steps{GuardTarget, ShowItemObject, HideTarget, Hide, Inc, Check, Kill};
    }
    return steps;
}

} // namespace kit

/// A row of the counted-drag and named-target tables.
struct CountedRow {
    static constexpr std::size_t kMaxItems = 4;

    /// Items in play, `Drag_0` up to `Drag_3` (or the names of `fields`).
    int items = 2;
    std::array<std::string_view, kMaxItems> fields{"Drag_0", "Drag_1", "Drag_2", "Drag_3"};
    /// The one array field that holds the items instead (`Drags`); empty: `fields`.
    std::string_view array{};
    /// The items are wired after the hints are set up and the counter target set, rather
    /// than before the hints: each hint then starts where the asset placed its item.
    bool wireAfterHints = false;
    kit::CountedMode mode = kit::CountedMode::Counter;
    /// Given to `ActivateSlots`; 0: the level does not call it.
    int slots = 0;
    /// Each item's slot index.
    std::array<int, kMaxItems> itemSlots{0, 1, 2, 3};
    /// The target name each item's `GuardTarget` expects; empty: any target.
    std::array<std::string_view, kMaxItems> targets{};
    /// The one item in default mode, which completes the level by itself after `delay` and
    /// then runs its step callback; -1: none.
    int defaultItem = -1;
    kit::DelayExpr delay = kit::D(1);
    /// The only item hinted (appended to `Mechanics`); -1: every item, in item order.
    int hinted = -1;
    /// Decoys in decoy mode showing the cross; neither counted nor hinted.
    std::array<kit::Decoy, DragKitLevel::kMaxDecoys> decoys{};
    /// The counter target and its action `final`; 0: no counter target.
    int counter = 0;
    kit::Covers covers = kit::Covers::None;
    /// Run once the hints are set up.
    kit::Steps setup{};
    /// Each item's step callback; an empty one runs `each`.
    std::array<kit::Steps, kMaxItems> steps{};
    kit::Steps each{};
    /// The counter's action, run by the `Check` that reaches `counter`.
    kit::Steps final{};
    /// The steps' shared routine (`Routine`).
    kit::Steps routine{};
    /// Scene objects the steps name; `ShowItemObject` shows object i for item i.
    kit::SceneObjects objects{};
    /// The list field of scene objects `ShowListed` and `HideListed` use; empty: none.
    std::string_view objectList{};
};

/// The counted-drag family's fields and steps: the items in counter or named mode, each
/// reporting to its own step callback, and the counter's action run for the item whose step
/// reached the target.
class CountedDragKitLevel : public DragKitLevel {
protected:
    template <class Owner>
    static void DescribeCountedFields(engine::FieldList<Owner>& fields, const CountedRow& row) {
        static constexpr engine::Ref<game::Drag> CountedDragKitLevel::*kItems[] = {
            &CountedDragKitLevel::item0_, &CountedDragKitLevel::item1_,
            &CountedDragKitLevel::item2_, &CountedDragKitLevel::item3_};
        if (!row.array.empty()) {
            fields.Add(std::string(row.array), &CountedDragKitLevel::itemArray_);
        } else {
            for (int i = 0; i < row.items && i < static_cast<int>(CountedRow::kMaxItems); ++i) {
                fields.Add(std::string(row.fields[static_cast<std::size_t>(i)]), kItems[i]);
            }
        }
        DescribeDragFields(fields, {}, row.decoys, kit::Sign::Cross, row.objects);
        if (row.covers == kit::Covers::One) fields.Add("Cover", &CountedDragKitLevel::cover_);
        if (row.covers == kit::Covers::PerItem) {
            fields.Add("Covers", &CountedDragKitLevel::covers_);
        }
        if (!row.objectList.empty()) {
            fields.Add(std::string(row.objectList), &CountedDragKitLevel::listed_);
        }
    }

    virtual const CountedRow& Row() const = 0;

    int SlotCount() const override { return Row().slots; }
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override;
    void Setup() override;

    engine::Ref<game::Drag> ItemAt(int index) const override;
    std::string_view TargetOf(int index) const override;
    void RunRoutine(const engine::Ref<game::Drag>& item, int index) override;
    void RunCoverStep(const kit::Step& step, int index) override;
    void RunListStep(const kit::Step& step, int index) override;

private:
    /// Item `index`'s step callback.
    void RunStepOf(int index);
    /// The counter's action, for the item whose step is running.
    void RunFinal();
    /// Each item in the row's mode at its slot, reporting to its step callback.
    void Wire(const engine::Ref<game::GameManager>& gameManager);

    engine::Ref<game::Drag> item0_;
    engine::Ref<game::Drag> item1_;
    engine::Ref<game::Drag> item2_;
    engine::Ref<game::Drag> item3_;
    std::vector<engine::Ref<game::Drag>> itemArray_;
    engine::Ref<game::GameManager> gameManager_;
    int stepIndex_ = 0;
    engine::Ref<engine::SpriteRenderer> cover_;
    std::vector<engine::Ref<engine::SpriteRenderer>> covers_;
    std::vector<engine::Ref<engine::SceneObject>> listed_;
};

namespace kit {

/// The needs of a counted row: one hint per item, animation 0 and those its steps name.
LevelScriptNeeds CountedNeeds(const CountedRow& row);

} // namespace kit

} // namespace game
