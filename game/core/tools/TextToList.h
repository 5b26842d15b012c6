#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

#include <string>
#include <vector>

namespace game {

/// Turns a text into a list of lines when it starts.
class TextToList : public engine::Component {
public:
    static void DescribeFields(engine::FieldList<TextToList>& fields);

    /// Receives the lines.
    std::vector<std::string> FromList;
    /// The text asset's text, as the scene binds it.
    std::string TextAsset;

protected:
    /// Splits `TextAsset` at each line feed, keeping empty pieces, and appends every piece (the
    /// last one included) to `FromList`.
    void OnStart() override;
};

} // namespace game
