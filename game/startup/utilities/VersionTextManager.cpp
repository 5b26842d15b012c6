/*
 * Builds the version label when the component is created and again on each UpdateVersionText call,
 * adding a shortened commit text if the resource holds one.
 */
#include "game/startup/utilities/VersionTextManager.h"

#include "engine/application/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"

#include <string>

namespace game::GameUtilities {

QUIMBLY_REGISTER_COMPONENT(VersionTextManager);

void VersionTextManager::OnCreate() {
    if (!_versionText) _versionText = GetComponent<engine::Text>();
    UpdateVersionText();
}

void VersionTextManager::UpdateVersionText() {
    if (!_versionText) return;
    std::string text = "v" + engine::Application::Version();
    // Version 1.2.0 with commit text 0123456789 and a limit of 7 shows v1.2.0-0123456. A text
    // shorter than the limit is shown whole, because substr stops at its end.
    if (const auto commit = CommitHash()) text += "-" + commit->substr(0, _commitHashSizeLimit);
    _versionText->SetText(text);
}

std::optional<std::string> VersionTextManager::CommitHash() {
    const auto commit = engine::Resources::TryLoad("commit_hash");
    if (!commit || !commit->is_string()) return std::nullopt;
    return commit->get<std::string>();
}

} // namespace game::GameUtilities
