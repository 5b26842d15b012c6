#include "game/autoplay/UpdatePopupAutoplay.h"

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/autoplay/AutoplayGestures.h"
#include "game/core/GameManager.h"
#include "game/startup/LoadingScreenHandler.h"
#include "services/update/Requor.h"
#include "services/update/UpdateRequiredPopup.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace game {
namespace {

engine::Ref<services::UpdateRequiredPopup> OpenPopup() {
    return engine::SceneObject::FindObjectOfType<services::UpdateRequiredPopup>();
}

/// Steps until `done` holds; false after `seconds`.
bool StepUntil(const std::function<bool()>& done, float seconds) {
    return engine::Engine::Current().RunUntil(done, seconds, UpdatePopupAutoplay::kFrameSeconds);
}

bool Shown(const engine::Ref<engine::Button>& button) {
    return button && button->GetSceneObject()->ActiveInHierarchy();
}

void Tap(const engine::Ref<engine::Button>& button) {
    AutoplayGestures::Tap(*button, button->GetTransform()->Position());
}

framework::InitializationResult RequorState() {
    return services::Requor::Instance().State().Value();
}

} // namespace

UpdatePopupAutoplay::UpdatePopupAutoplay(Sink narrate) : AutoplayNarrator(std::move(narrate)) {}

bool UpdatePopupAutoplay::SkipSoftUpdate() {
    const auto fail = [this](const std::string& reason) {
        Narrate("soft update popup: " + reason);
        return false;
    };
    if (!StepUntil([] { return static_cast<bool>(OpenPopup()); }, kWaitSeconds))
        return fail("it did not open");
    const auto popup = OpenPopup();
    if (popup->ForceUpdate()) return fail("it opened forced");
    if (!Shown(popup->skipVersionButton)) return fail("no skip button to press");
    Narrate("soft update popup: skip");
    Tap(popup->skipVersionButton);
    if (!StepUntil([&popup] {
            return !popup && RequorState() == framework::InitializationResult::Initialized;
        }, kWaitSeconds))
        return fail("skip did not close it and let the boot go on");
    return true;
}

std::optional<std::string> UpdatePopupAutoplay::VisitForcedUpdate() {
    if (!StepUntil([] { return static_cast<bool>(OpenPopup()); }, kWaitSeconds))
        return "the forced update popup did not open";
    const auto popup = OpenPopup();
    if (!popup->ForceUpdate()) return "the update popup opened soft, not forced";
    if (!Shown(popup->updateButton)) return "the forced update popup shows no store button";
    if (Shown(popup->skipVersionButton) || Shown(popup->updateSoftButton))
        return "the forced update popup shows the soft popup's buttons";
    const auto config = services::Requor::Config();
    const std::string store = config ? config->playStoreLink : std::string();
    const auto before = engine::Application::OpenedUrls().size();
    Narrate("forced update popup: store");
    Tap(popup->updateButton);
    const auto& opened = engine::Application::OpenedUrls();
    const auto from = opened.begin() + static_cast<std::ptrdiff_t>(std::min(before, opened.size()));
    if (store.empty() || std::find(from, opened.end(), store) == opened.end())
        return "the store button did not open the store link '" + store + "'";
    engine::Engine::Current().RunFor(kHoldSeconds, kFrameSeconds);
    if (!popup) return "the forced update popup closed";
    if (RequorState() != framework::InitializationResult::Initializing)
        return "the forced-update module reported while its popup is up";
    if (GameManager::Instance) return "the game scene came up behind the forced update popup";
    const auto bar = engine::SceneObject::FindObjectOfType<LoadingScreenHandler>();
    if (!bar || !bar->loadingBar) return "no loading bar behind the forced update popup";
    if (bar->loadingBar->Value() >= 1.f) return "the loading bar filled behind the forced popup";
    Narrate("forced update popup: the boot stays held");
    return std::nullopt;
}

} // namespace game
