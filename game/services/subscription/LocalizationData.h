#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

/// A text of a paywall page and the key it shows, upper-cased when `toUpper` is set.
struct LocalizationData {
    engine::Ref<engine::Text> text;
    std::string key;
    bool toUpper = false;

    /// Sets the text to the key's translation; logs an error for a missing text or key.
    void Apply() const;

    static void DescribeFields(engine::FieldList<LocalizationData>& fields) {
        fields.Add("text", &LocalizationData::text)
            .Add("key", &LocalizationData::key)
            .Add("toUpper", &LocalizationData::toUpper);
    }
};

} // namespace game
