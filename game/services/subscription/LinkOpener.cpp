/*
 * While enabled, turns link taps reported by the handler into objects shown under the parent. Each
 * object made is remembered by its link id, so a repeated tap reactivates it instead of
 * instantiating another.
 */
#include "game/services/subscription/LinkOpener.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(LinkOpener);

void LinkOpener::OnEnable() {
    caughtLinkObjects_.clear();
    if (!linkHandler) return;
    linkClicked_ = engine::ScopedSubscription(linkHandler->OnLinkClicked,
                                              [this](const std::string& id) { Open(id); });
}

void LinkOpener::OnDisable() {
    // The handler captures this component, so it must not stay connected while the component is
    // disabled.
    linkClicked_.Disconnect();
}

void LinkOpener::Open(const std::string& id) {
    const auto caught = std::find_if(caughtLinkObjects_.begin(), caughtLinkObjects_.end(),
                                     [&](const CaughtLink& link) { return link.id == id; });
    if (caught != caughtLinkObjects_.end()) {
        // A remembered id ends the search even when its object no longer exists; nothing new is
        // made for it.
        if (caught->object) caught->object->SetActive(true);
        return;
    }
    const auto listed = std::find_if(linkObjects.begin(), linkObjects.end(),
                                     [&](const LinkObject& link) { return link.id == id; });
    if (listed == linkObjects.end()) return;
    auto made = engine::Resources::Instantiate(listed->linkedObject, parent);
    // A failed instantiation is not remembered, so the next tap on that link tries again.
    if (made.root) caughtLinkObjects_.push_back({id, made.root});
}

} // namespace game
