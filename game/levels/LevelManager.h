// Stands in for the level list and level progress with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "game/core/CustomBehaviour.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelMode.h"
#include "game/levels/creators/LevelCreatorBase.h"

#include <string>
#include <vector>

namespace game {

/// The level list and level progress.
class LevelManager : public CustomBehaviour {
public:
    /// The 1-based number of the running level in its mode.
    int CurrentLevelIndexPO() const { return currentLevelIndex + 1; }
    /// No special chapter is offered yet.
    bool CheckIsSpecialChapterOfferLevel() const { return false; }
    bool CheckIsSpecialChapterNotification() const { return false; }

    /// 0-based index of the running level in the main list.
    int currentLevelIndex = 0;
    LevelMode currentLevelMode = LevelMode::Normal;
    std::string currentLevelId;
    std::vector<std::string> LevelPrefabNames;
    /// The running level; null before the first one.
    engine::Ref<LevelBase> CurrentLevel;
    engine::Ref<LevelCreatorBase> CurrentCreator;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("LevelPrefabNames", &LevelManager::LevelPrefabNames);
    }
};

} // namespace game
