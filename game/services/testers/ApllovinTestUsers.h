#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// One listed tester device: its Google advertising id and whether it is on.
struct MaxTestSuite {
    std::string Id;
    bool Enabled = false;
};

/// The tester list: {"MaxTester": [{"Id": ..., "Enabled": ...}]}.
struct MaxTesters {
    std::vector<MaxTestSuite> MaxTester;

    /// None for text that is not such an object.
    static std::optional<MaxTesters> Parse(const std::string& text);
};

/// Opens the ad mediation SDK's debugger at start on devices whose advertising id is listed,
/// enabled, in the Firebase remote value "ApplovinTestUsers"; once per matching entry.
class ApllovinTestUsers : public engine::Component {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

    std::optional<MaxTesters> _MaxTesters;

protected:
    void OnStart() override;
};

} // namespace game
