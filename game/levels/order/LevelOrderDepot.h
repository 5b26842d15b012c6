#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

#include <string>
#include <vector>

namespace game {

/// Three scene-set name lists kept in the scene; nothing reads them.
class LevelOrderDepot : public engine::Component {
public:
    static void DescribeFields(engine::FieldList<LevelOrderDepot>& fields) {
        fields.Add("ListA", &LevelOrderDepot::ListA)
            .Add("ListB", &LevelOrderDepot::ListB)
            .Add("ListC", &LevelOrderDepot::ListC);
    }

    std::vector<std::string> ListA;
    std::vector<std::string> ListB;
    std::vector<std::string> ListC;
};

} // namespace game
