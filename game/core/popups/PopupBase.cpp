#include "game/core/popups/PopupBase.h"

#include "engine/object/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"

namespace game {

void PopupBase::OnEnable() {
    Initialize();
    ToggleEvents(true);
}

void PopupBase::OnDisable() {
    ToggleEvents(false);
}

void PopupBase::Show() {
    if (content) {
        auto scaled = content->GetTransform();
        scaled->SetLocalScale(engine::Vector3{0.f, 0.f, 0.f});
        auto sequence = engine::Sequence::Create();
        sequence.Append(
            engine::Tween::Scale(scaled, 1.f, appearDuration).SetEase(engine::EaseType::OutBack));
    }
    DeactivateMechanic();
}

void PopupBase::Hide() {
    ActivateMechanic();
    auto object = GetSceneObject();
    if (!content) {
        // Nothing to shrink: the card goes at once.
        engine::Destroy(object);
        return;
    }
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::Tween::Scale(content->GetTransform(), 0.f, disappearDuration)
                        .SetEase(engine::EaseType::InOutSine));
    sequence.AppendCallback([object] { engine::Destroy(object); });
}

void PopupBase::ToggleEvents(bool isToggled) {
    if (!exitButton) return;
    if (isToggled) {
        exitClick_.Subscribe(exitButton, Bound(&PopupBase::ClickExit));
        languageChange_.Subscribe(Bound(&PopupBase::UpdateLanguage));
    } else {
        exitClick_.Unsubscribe();
        languageChange_.Unsubscribe();
    }
}

void PopupBase::ActivateMechanic() {
    if (auto root = Root()) root->ControlLevelMechanicInteraction(true);
}

void PopupBase::DeactivateMechanic() {
    if (auto root = Root()) root->ControlLevelMechanicInteraction(false);
}

void PopupBase::RaiseShowPopup(PopupType popupType) {
    if (auto root = Root(); root && root->EventManager) root->EventManager->ShowPopup(popupType);
}

void PopupBase::RaiseHidePopup(PopupType popupType) {
    if (auto root = Root(); root && root->EventManager) root->EventManager->HidePopup(popupType);
}

std::string PopupBase::Translate(const std::string& key) {
    return LocalizationManagerFV::GetTranslationByKey(key);
}

void PopupBase::TranslateUnlessEmpty(const engine::Ref<engine::Text>& text,
                                     const std::string& key) {
    LocalizationManagerFV::TranslateInto(text, key);
}

engine::Ref<game::GameManager> PopupBase::Root() {
    return GameManager::Instance;
}

void PopupBase::LanguageSubscription::Subscribe(Action onChange) {
    Unsubscribe();
    owner_ = Root();
    if (owner_) token_ = owner_->OnLanguageChanged.Subscribe(std::move(onChange));
}

void PopupBase::LanguageSubscription::Unsubscribe() {
    if (owner_.Get() && token_ != 0) owner_.Get()->OnLanguageChanged.Unsubscribe(token_);
    owner_.Reset();
    token_ = 0;
}

void PopupBase::ClickSubscription::Subscribe(const engine::Ref<engine::Button>& button,
                                             Action onClick) {
    Unsubscribe();
    button_ = button;
    if (button_) token_ = button_->Clicked().Subscribe(std::move(onClick));
}

void PopupBase::ClickSubscription::Unsubscribe() {
    if (button_.Get() && token_ != 0) button_.Get()->Clicked().Unsubscribe(token_);
    button_.Reset();
    token_ = 0;
}

} // namespace game
