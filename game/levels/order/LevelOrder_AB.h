#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/routine/Routine.h"
#include "game/core/MonoSingleton.h"

#include <string>
#include <vector>

namespace game {

/// Reads the level order from remote configuration once per run and hands it to the level
/// manager. Survives scene loads.
///
/// At the end of its first frame it reads the order id (Admost "levelOrderId", 1 by default)
/// and the value of "LevelOrder_<id>" from Firebase (after a fetch with cache age 0 and an
/// activation) or of "LevelOrderText: <id>" from Admost (default `defaultAdmostLevelOrderName`),
/// parses it as a `LevelOrderStruct` and replaces `LevelManager::LevelPrefabNames` with it.
///
/// A missing, empty or malformed value logs "Could not find remote config value!!" (with the
/// reason for a malformed one) and settles the order on the level manager's own list, so the
/// game still plays: `IsFetchedLevels` turns true in both cases, once per run.
class LevelOrder_AB : public MonoSingleton<LevelOrder_AB> {
public:
    /// Applies a remote value as the fetch does (parse, hand over, settle); the fetch's last
    /// step.
    void Complete(const std::string& value);

    static void DescribeFields(engine::FieldList<LevelOrder_AB>& fields) {
        fields.Add("defaultAdmostLevelOrderName", &LevelOrder_AB::defaultAdmostLevelOrderName)
            .Add("isProviderFirebase", &LevelOrder_AB::isProviderFirebase);
    }

    /// The fetched order; empty until fetched, and when the order settled on the scene's list.
    std::vector<std::string> levelPrefabNames;
    int levelOrderIdValue = 0;
    /// Scene value: the Admost value's default.
    std::string defaultAdmostLevelOrderName;
    /// Scene value: Firebase (true) or Admost (false).
    bool isProviderFirebase = false;
    /// False until the order has settled; then true for the rest of the run.
    bool IsFetchedLevels = false;
    /// "LevelOrder_" followed by the id.
    std::string selectedFirebaseLevelOrder;

protected:
    /// Moves its object out of the scene tree to survive scene loads and starts the fetch.
    void OnStart() override;

private:
    engine::Routine Fetch();
    /// The remote value of the selected order as text.
    std::string ReadValue();
};

} // namespace game
