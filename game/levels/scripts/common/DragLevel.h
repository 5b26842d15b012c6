#pragma once

#include "game/levels/scripts/common/DragKitLevel.h"

#include <string_view>

namespace game {

/// How a drag level's right item is wired.
enum class ItemMode {
    /// `Drag::InitializeForDefault`: on its target the mechanic completes the level with the
    /// row's delay, then runs the callback.
    Default,
    /// `Drag::InitializeForTriggerEnter`: the callback runs on touching a target and on every
    /// release; the callback completes.
    TouchTarget,
    /// `Drag::InitializeForFake` with the callback as the exit action: the item starts on its
    /// target and the callback runs as it leaves any collider.
    DragAway,
    /// The level wires the item itself (`WireItem`).
    Own,
};

namespace kit {

/// The common completion of a drag-and-decoy level: guarded, animation 1, the right item
/// hidden, the decoy disabled, every cue.
inline constexpr Steps kCommonCompletion{Guard, Sw(1), Hide, OffDecoy, AllCues};

} // namespace kit

/// A row of the drag tables: single-drag, touch-target, drag-away and drag-and-decoy levels.
struct DragRow {
    /// The right item's asset field.
    std::string_view item = "Drag_0";
    ItemMode mode = ItemMode::Default;
    /// Given to `ActivateSlots`; 0: the level does not call it.
    int slots = 0;
    /// The right item's slot index.
    int slot = -1;
    /// The completion delay a default item is given.
    kit::DelayExpr delay = kit::D(1);
    /// A default item lifts to the finger when pressed; without the lift it moves with the
    /// finger from where it was grabbed (it still flies back off its target).
    bool lift = true;
    /// The level's asset sets `time`, where `SetTimeField` continues animation 1.
    bool timeField = false;
    /// The decoys, in decoy mode with the sign below.
    std::array<kit::Decoy, DragKitLevel::kMaxDecoys> decoys{};
    kit::Sign sign = kit::Sign::Cross;
    /// The first decoy is hinted too, after the right item.
    bool decoyHinted = false;
    /// The opening effects, run as `openingAt` says.
    kit::Steps opening{};
    kit::OpeningAt openingAt = kit::OpeningAt::AfterHints;
    /// The right item's callback.
    kit::Steps steps{};
    /// The scene objects `HideObject` and `ShowObject` steps name.
    kit::SceneObjects objects{};
};

/// The drag family: `Initialize` activates the row's slots, wires the right item as its mode
/// says and the decoys in decoy mode, appends the right item (and a hinted decoy) to
/// `Mechanics`, sets up the hints and runs the row's opening; the item's callback `Complete`
/// runs the row's steps. `Self` declares `static constexpr DragRow kRow`.
template <class Self> class DragLevel : public DragKitLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        DescribeDragFields(fields, Self::kRow.item, Self::kRow.decoys, Self::kRow.sign,
                           Self::kRow.objects, Self::kRow.timeField);
    }
    /// The needs of the row, with the level's `extra` ones.
    static LevelScriptNeeds Needs(LevelScriptNeeds extra = {}) {
        if (Self::kRow.decoyHinted) extra.mechanicCount = std::max(extra.mechanicCount, 2);
        const kit::DelayExpr delay =
            Self::kRow.mode == ItemMode::Default ? Self::kRow.delay : kit::D(0);
        auto needs = kit::SingleMechanicNeeds(delay, {}, std::move(extra));
        kit::AddStepNeeds(Self::kRow.opening, needs);
        kit::AddStepNeeds(Self::kRow.steps, needs);
        return needs;
    }

protected:
    int SlotCount() const override { return Self::kRow.slots; }

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        WireItem(gameManager);
        WireDecoys(gameManager, Self::kRow.decoys, Self::kRow.sign);
        Mechanics.push_back(Item);
        if (Self::kRow.decoyHinted && DecoyAt(0)) Mechanics.push_back(DecoyAt(0));
    }

    /// The right item wired as the row's mode says.
    virtual void WireItem(const engine::Ref<game::GameManager>& gameManager) {
        const auto callback = Bind(&DragLevel::Complete);
        switch (Self::kRow.mode) {
        case ItemMode::Default:
            Item->InitializeForDefault(gameManager, callback, Self::kRow.slot,
                                       Seconds(Self::kRow.delay));
            if (!Self::kRow.lift) Item->SetDraggingParams(false, true);
            break;
        case ItemMode::TouchTarget:
            Item->InitializeForTriggerEnter(gameManager, callback, Self::kRow.slot);
            break;
        case ItemMode::DragAway:
            Item->InitializeForFake(gameManager, nullptr, callback, Self::kRow.slot);
            break;
        case ItemMode::Own:
            break;
        }
    }

    void BeforeHints() override {
        if (Self::kRow.openingAt == kit::OpeningAt::BeforeHints) Run(Self::kRow.opening);
    }
    void Setup() override {
        if (Self::kRow.openingAt == kit::OpeningAt::AfterHints) Run(Self::kRow.opening);
    }

    /// The right item's callback.
    void Complete() { Run(Self::kRow.steps); }
};

} // namespace game
