#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game::GameUtilities {

/// Shows "v" + the application version on its object's text, followed by "-" and the start of
/// the build's commit text (the text resource "commit_hash") when one ships.
class VersionTextManager : public engine::Component {
public:
    engine::Ref<engine::Text> _versionText;
    /// How many characters of the commit text are shown.
    std::uint8_t _commitHashSizeLimit = 7;

    void UpdateVersionText();
    /// The build's commit text (the text resource "commit_hash"); none when it does not ship.
    static std::optional<std::string> CommitHash();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("_versionText", &VersionTextManager::_versionText)
            .Add("_commitHashSizeLimit", &VersionTextManager::_commitHashSizeLimit);
    }

protected:
    void OnCreate() override;
};

} // namespace game::GameUtilities
