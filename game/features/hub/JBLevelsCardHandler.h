#pragma once

#include "game/features/hub/BaseSpecialLevelsCardHandler.h"
#include "game/features/specials/SpecialLevelChaptersData.h"

#include <memory>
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

    /// The group's own chapter set (a resource path in the asset), in its order.
    std::shared_ptr<SpecialLevelChaptersData> specialLevelChaptersData;

private:
    std::vector<engine::Ref<JBLevelCard>> cards_;
};

} // namespace game
