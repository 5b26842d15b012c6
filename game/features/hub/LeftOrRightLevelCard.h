#pragma once

#include "engine/routine/Routine.h"
#include "game/features/hub/LockableLevelCard.h"

namespace game {

/// A left-or-right level's hub card: replays that level of the main list without moving the
/// main progress.
class LeftOrRightLevelCard : public LockableLevelCard {
public:
    /// Playable when `n` (the level's list position + 1) is below the current level number;
    /// else the hint shows n + 1.
    void Check(int n);
    void Initialize(int index, int n);
    /// Starts the level, then puts the stored last played index back 0.5 s of real time later
    /// (at once when the card goes first) and hides the hub.
    void Click() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LockableLevelCard::DescribeFields(fields);
    }

    int _index = 0;
    int _dataIndex = 0;

protected:
    void OnDestroy() override;

private:
    engine::Routine PlayLevel();
    /// The remembered index back as the stored and the current one.
    void RestoreProgress();

    bool isRestorePending_ = false;
    int rememberedLastPlayed_ = -1;
};

} // namespace game
