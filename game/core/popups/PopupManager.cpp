#include "game/core/popups/PopupManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/input/Camera.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/popups/PopupBase.h"
#include "game/core/popups/PopupConfig.h"

#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(PopupManager);

namespace {

std::string TypeText(PopupType popupType) {
    return std::to_string(static_cast<int>(popupType));
}

} // namespace

void PopupManager::OnStart() {
    if (!popupConfig) popupConfig = PopupConfig::Load();
    if (!popupConfig) {
        engine::EngineLog::Error("PopupManager: the popup configuration Config/PopupConfig is "
                                 "missing; no popup can be shown");
    } else if (auto made = engine::Resources::Instantiate(popupConfig->popupCanvas); made.root) {
        _popupCanvas = made.root->GetComponent<engine::Canvas>();
        if (_popupCanvas) {
            _popupCanvas->SetWorldCamera(engine::Camera::Main());
            _popupCanvas->SetPlaneDistance(100.f);
        } else {
            engine::EngineLog::Error("PopupManager: the popup canvas template " +
                                     popupConfig->popupCanvas + " carries no canvas");
        }
    }
    auto root = GameManager::Instance;
    if (!root || !root->EventManager) {
        engine::EngineLog::Error("PopupManager: no event hub to listen to");
        return;
    }
    hub_ = root->EventManager;
    showSubscription_ =
        engine::ScopedSubscription(hub_->OnShowPopup, [this](PopupType type) { Show(type); });
    hideSubscription_ =
        engine::ScopedSubscription(hub_->OnHidePopup, [this](PopupType type) { Hide(type); });
}

void PopupManager::OnDestroy() {
    showSubscription_.Disconnect();
    hideSubscription_.Disconnect();
    hub_.Reset();
    _currentPopups.clear();
    _popupCanvas.Reset();
}

void PopupManager::Show(PopupType popupType) {
    if (_currentPopups.count(popupType) != 0) return;
    const std::string* path = popupConfig ? popupConfig->TemplateOf(popupType) : nullptr;
    if (!path) {
        engine::EngineLog::Error("PopupManager: no template for popup type " + TypeText(popupType) +
                                 "; nothing is shown");
        return;
    }
    if (!_popupCanvas) {
        engine::EngineLog::Error("PopupManager: no popup canvas to show popup type " +
                                 TypeText(popupType) + " on");
        return;
    }
    auto made = engine::Resources::Instantiate(*path, _popupCanvas->GetTransform());
    if (!made.root) {
        engine::EngineLog::Error("PopupManager: the template " + *path + " of popup type " +
                                 TypeText(popupType) + " could not be created");
        return;
    }
    auto popup = made.root->GetComponent<PopupBase>();
    if (!popup) {
        engine::EngineLog::Error("PopupManager: the template " + *path + " carries no popup");
        engine::Destroy(made.root);
        return;
    }
    _currentPopups.emplace(popupType, popup);
    popup->Show();
}

void PopupManager::Hide(PopupType popupType) {
    auto it = _currentPopups.find(popupType);
    if (it == _currentPopups.end()) return;
    auto popup = it->second;
    _currentPopups.erase(it);
    popup->Hide();
}

engine::Ref<PopupBase> PopupManager::Get(PopupType popupType) const {
    auto it = _currentPopups.find(popupType);
    if (it == _currentPopups.end()) {
        engine::EngineLog::Error("PopupManager: no open popup of type " + TypeText(popupType));
        return {};
    }
    return it->second;
}

} // namespace game
