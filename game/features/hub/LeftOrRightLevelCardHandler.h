#pragma once

#include "engine/sprites/Sprite.h"
#include "game/features/hub/BaseSpecialLevelsCardHandler.h"

#include <string>
#include <vector>

namespace game {

class LeftOrRightLevelCard;

/// A left-or-right level of the main list: its name and its list position + 1.
struct LeftOrRightLevelData {
    std::string id;
    int index = 0;
};

/// The hub's left-or-right group: one card per "LOR" name of the level list, in list order.
class LeftOrRightLevelCardHandler : public BaseSpecialLevelsCardHandler {
public:
    void Initialize() override;
    /// True for a level name of the left-or-right series ("LOR" first).
    static bool IsLeftOrRightLevelName(const std::string& name) { return name.starts_with("LOR"); }
    const std::vector<LeftOrRightLevelData>& LevelData() const { return _leftOrRightLevelData; }
    const std::vector<engine::Ref<LeftOrRightLevelCard>>& Cards() const { return cards_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BaseSpecialLevelsCardHandler::DescribeFields(fields);
        fields.Add("leftOrRightBoardSprites", &LeftOrRightLevelCardHandler::leftOrRightBoardSprites);
    }

    std::vector<engine::Sprite> leftOrRightBoardSprites;

private:
    std::vector<LeftOrRightLevelData> _leftOrRightLevelData;
    std::vector<engine::Ref<LeftOrRightLevelCard>> cards_;
};

} // namespace game
