#pragma once

#include "engine/assets/FieldCodec.h"
#include "game/core/popups/PopupType.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// One entry of the popup dictionary: a popup type and the resource path of its template.
struct PopupTemplateEntry {
    PopupType key = PopupType::Default;
    /// Resource path of the template's object tree ("Popups/SettingsPopup").
    std::string value;

    static void DescribeFields(engine::FieldList<PopupTemplateEntry>& fields);
};

/// The popup configuration asset, "Config/PopupConfig": the canvas that hosts every popup and
/// one template per popup type. A type the asset does not list cannot be shown.
struct PopupConfig {
    /// Resource path of the canvas template.
    std::string popupCanvas;
    /// Looked up from the front: the first entry of a type wins.
    std::vector<PopupTemplateEntry> popups;

    /// The shipped asset; none when it is missing.
    static std::shared_ptr<PopupConfig> Load();
    /// The template path of `popupType`, or none.
    const std::string* TemplateOf(PopupType popupType) const;

    static void DescribeFields(engine::FieldList<PopupConfig>& fields);
};

} // namespace game
