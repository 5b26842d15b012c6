#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ConsoleOptionContainer;
} // namespace engine

namespace game {

/// The game's own actions in the in-game debug console: level-order tricks, the decision-level
/// reset, ad and inventory diagnostics and the subscription timing switch. Added when the
/// component starts (only while `TesterAccess` is open) and removed when it is destroyed. The
/// diagnostics write error lines only so that they stand out in the log.
class DebugOptions : public engine::Component {
public:
    /// "LV_634" to "LV_638" at positions 1 to 5 of the level-name list.
    void AddLevelsToOrder();
    void ClearAnimalLevelData();
    /// "LOR_1" to "LOR_10" at positions current level index + 2 to + 11 of the list.
    void AddLeftOrRightLevelToNextLevel();
    void CheckKestrow();
    void CheckHoldraItems();
    void RemoveAllHoldraItems();
    void CheckTradwinPurchasing();
    void UpdateTargetTime();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    /// Inserts `names` into the level-name list from `position` on, clamped to its end.
    static void InsertLevels(std::size_t position, const std::vector<std::string>& names);

    std::shared_ptr<engine::ConsoleOptionContainer> options_;
};

} // namespace game
