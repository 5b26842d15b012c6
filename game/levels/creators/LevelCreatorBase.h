#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/CustomBehaviour.h"
#include "game/levels/creators/AssetReferenceLevelBehaviour.h"

#include <string>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class LevelBase;

/// The shared base of the four level creators: asks the level-asset loader for the current
/// level's asset, swaps it in for the previous level, waits for the screen transition and
/// starts it.
///
/// Creation: in the frame the instance arrives the hub raises after-creating and reset-screen
/// (the level manager releases the previous level), the new level becomes `CurrentLevel`,
/// inactive, at the origin under `LevelPrfMain`; after `DelayToLoadLevel` seconds (one frame
/// when coming back from the special-levels screen) the hub raises play-screen and
/// `CreateLevel` activates and initialises it.
class LevelCreatorBase : public CustomBehaviour {
public:
    /// Requests the asset for `levelFolderPath` and the number in `LevelFolderName`. A number
    /// text that is not a decimal integer logs an error and requests nothing: the previous
    /// level stays.
    virtual void LoadLevelAsset();
    /// The same for an explicit level number text. A newer level arriving while an earlier one
    /// waits to start supersedes it: the earlier one is released and never started.
    void LoadRequiredLevelAsset(const std::string& id);
    /// Activates the level at the local origin, initialises it, switches the pointer icon on,
    /// runs the special-offer check, plays its opening, closes the start-up canvas and shows
    /// the hint panel.
    virtual void CreateLevel();
    /// Empty.
    virtual void DoOnShowNextLevelPanel();

    /// The level manager's current level.
    engine::Ref<LevelBase> CurrentLevel() const;
    void SetCurrentLevel(const engine::Ref<LevelBase>& level);
    /// The level manager's `currentLevelIndex`.
    int CurrentLevelIndex() const;
    void SetCurrentLevelIndex(int value);
    /// `CurrentLevelIndex` + 1; setting stores the value − 1.
    int CurrentLevelIndexPO() const;
    void SetCurrentLevelIndexPO(int value);
    /// The level manager's `currentLevelId` (the number text).
    std::string LevelFolderName() const;
    /// The parent of every level: the movie panel's `LevelPrfMain`; null without one.
    engine::Ref<engine::Transform> LevelPrfMain() const;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("DelayToLoadLevel", &LevelCreatorBase::DelayToLoadLevel);
    }

    /// The series folder ("Levels/LV_Prefab/"), set by the subclass before each load.
    std::string levelFolderPath;
    /// The series key prefix ("Level_LV_"), set beside the folder.
    std::string levelKeyPrefix;
    /// Seconds between the instance's arrival and the level's start.
    float DelayToLoadLevel = 0.55f;
    /// Declared and not used by code: the creators load through the level-asset loader.
    AssetReferenceLevelBehaviour bundleRequest;

protected:
    /// Sets the series folder and key prefix; the subclasses call it before the base load.
    void SetSeries(std::string folder, std::string keyPrefix);
    /// The hint panel's object on or off.
    void SetHintPanelActive(bool isActive);

private:
    engine::Routine CreateRoutine(engine::Ref<LevelBase> level);

    engine::RoutineHandle creation_;
};

} // namespace game
