#pragma once

#include "engine/routine/ResumableRoutine.h"
#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class Skeleton;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

/// How a shaving level shows its machine and finishes.
struct ShavingRow {
    /// The still picture of the tool, shown while the machine is off; the machine's object is
    /// switched on and off instead of its idle and running animations. Empty: the machine
    /// switches between its animations.
    std::string_view stillPicture{};
    /// A zone entry plays cue 0 once the machine shows.
    bool entryCue = false;
    /// The machine routine plays the machine clip after stopping the level audio.
    bool machineClip = true;
    /// The finish switches `Skeleton_0` to this animation; -1: plays it from the start.
    int finishAnimation = -1;
    bool fadesLeg = true;
    bool fadesHair = true;
    /// The finish disables the hidden tool too.
    bool disablesTool = true;
};

/// The asset fields, state and routines of the shaving levels: the player drags the tool over
/// four zones. While it touches a zone the machine runs (the level audio stopped and the
/// machine restarted every 2 s) and a hair mask is stamped at the cutting point every 0.1 s.
/// Once all four zones have been touched, the next mask schedules the finish 2 s later.
class ShavingFields : public KitLevel {
public:
    static constexpr int kZones = 4;
    /// The mask count starts here and every mask above it may schedule the finish.
    static constexpr std::int32_t kMaskThreshold = 50;
    static constexpr double kMaskSeconds = 0.1;
    static constexpr double kMachineSeconds = 2.0;
    static constexpr float kFinishAfterSeconds = 2.f;
    static constexpr float kCompleteAfterSeconds = 1.f;
    static constexpr int kMachineIdle = 0;
    static constexpr int kMachineRunning = 1;
    /// The machine's sound in the game's level clip list.
    static constexpr int kMachineClip = 75;

    engine::Ref<game::Drag> Drag_0;
    engine::Ref<engine::SpriteRenderer> Hair;
    engine::Ref<engine::SpriteRenderer> Leg;
    engine::Ref<engine::Skeleton> ShavingMachine;
    engine::Ref<engine::SceneObject> HairMask;
    engine::Ref<engine::Transform> CutOutLoc;
    /// The tool's still picture (`shovel`, `machineSprite`); unbound unless the row names it.
    engine::Ref<engine::SpriteRenderer> StillPicture;

    std::array<bool, kZones> IsPassiveTriggerVisited{};
    bool AreAllPassiveTriggerVisited = false;
    bool IsColliderInside = false;
    std::int32_t HairMaskCounter = kMaskThreshold;
    engine::ResumableRoutine CreateHair;
    engine::ResumableRoutine RunMachine;

    /// `Skeleton_0` stays as the asset starts it.
    void PlayScreen() override {}

protected:
    template <class Owner>
    static void DescribeShavingFields(engine::FieldList<Owner>& fields, const ShavingRow& row) {
        KitLevel::DescribeFields(fields);
        fields.Add("Drag_0", &ShavingFields::Drag_0)
            .Add("ShavingMachine", &ShavingFields::ShavingMachine)
            .Add("HairMask", &ShavingFields::HairMask)
            .Add("CutOutLoc", &ShavingFields::CutOutLoc)
            .Add("Hair", &ShavingFields::Hair);
        if (row.fadesLeg) fields.Add("Leg", &ShavingFields::Leg);
        if (!row.stillPicture.empty()) {
            fields.Add(std::string(row.stillPicture), &ShavingFields::StillPicture);
        }
    }

    void Wire(const engine::Ref<game::GameManager>& gameManager, const ShavingRow& row);
    /// `CreateHair` and `RunMachine` created, neither started.
    void CreateRoutines(const ShavingRow& row);

private:
    engine::ResumableRoutine CreateHairIE(const ShavingRow& row);
    engine::ResumableRoutine RunMachineIE(const ShavingRow& row);
    void StampMask(const ShavingRow& row);
    /// The machine shown running or off as the row shows it.
    void ShowMachine(const ShavingRow& row, bool running);
    void DoOnTriggerEnterForMechanicExtras(const ShavingRow& row);
    void DoOnTriggerExitForMechanicExtras(const ShavingRow& row);
    void DoOnComplete(const ShavingRow& row);
};

/// The shaving family. `Self` declares `static constexpr ShavingRow kRow`.
template <class Self> class ShavingLevel : public ShavingFields {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        DescribeShavingFields(fields, Self::kRow);
    }
    static LevelScriptNeeds Needs() {
        LevelScriptNeeds needs{.mechanicCount = 1, .animationIndices = {0}};
        if (Self::kRow.finishAnimation >= 0)
            needs.animationIndices.push_back(Self::kRow.finishAnimation);
        if (Self::kRow.entryCue) needs.cueIndices.push_back(0);
        return needs;
    }

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(gameManager, Self::kRow);
    }
    void Setup() override { CreateRoutines(Self::kRow); }
};

} // namespace game
