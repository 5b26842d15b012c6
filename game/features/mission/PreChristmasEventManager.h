#pragma once

#include "engine/assets/OperationList.h"
#include "engine/routine/Routine.h"
#include "game/core/CurrentLevelType.h"
#include "game/core/CustomBehaviour.h"
#include "game/features/mission/LevelFlowSubscriptions.h"
#include "game/levels/LevelMode.h"

namespace game {

/// The bar toward the mission's start level, shown in normal mode while the mission is
/// switched on remotely and the player has not reached that level yet.
class PreChristmasEventManager : public CustomBehaviour {
public:
    /// Base caching; with the mission switched on fills the bar and subscribes the level-load
    /// and completion handlers, otherwise hides the bar.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    /// Hides the bar once the level manager's index has reached the start level; otherwise, in
    /// normal mode, shows it with `currentLevelIndex` of `christmasEventStartLevel`.
    void PopulatePreChristmasBar(int currentLevelIndex, int christmasEventStartLevel);
    /// The level base's completion handler, in any mode.
    void CompleteLevelWithDuration(LevelMode levelMode, float duration);
    /// After the completion delay, shows the next level's index on the bar.
    engine::Routine PopulateBarAfterDurationCo(float duration);
    /// The hub's loaded-with-type handler; runs before the level manager advances its index.
    void OnLevelLoadedWithType(CurrentLevelType levelType);
    /// The bar's button: opens the info panel.
    void OpenPreChristmasInfoPanel();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
    template <class Owner> static void DescribeOperations(engine::OperationList<Owner>& list) {
        list.Add("OpenPreChristmasInfoPanel", &PreChristmasEventManager::OpenPreChristmasInfoPanel);
    }

private:
    /// Both handlers on or off together.
    void SetListening(bool isListening);
    void SetBarActive(bool isActive);

    LevelFlowSubscriptions levelFlow_;
};

} // namespace game
