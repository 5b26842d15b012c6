#pragma once

#include "game/features/hub/BaseSpecialLevelsCardHandler.h"
#include "game/features/specials/SpecialLevelChapter.h"

#include <vector>

namespace game {

class JBLevelCard;

/// The hub's chapter group: unfinished chapters first, completed ones last, each part in the
/// chapters' order.
class JBLevelsCardHandler : public BaseSpecialLevelsCardHandler {
public:
    void Initialize() override;
    const std::vector<engine::Ref<JBLevelCard>>& Cards() const { return cards_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BaseSpecialLevelsCardHandler::DescribeFields(fields);
        fields.Add("specialLevelChaptersData", &JBLevelsCardHandler::specialLevelChaptersData);
    }

    /// The group's own chapters, in their order.
    std::vector<SpecialLevelChapter> specialLevelChaptersData;

private:
    std::vector<engine::Ref<JBLevelCard>> cards_;
};

} // namespace game
