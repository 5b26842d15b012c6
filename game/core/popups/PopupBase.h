#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/util/Event.h"
#include "game/core/WeakAction.h"
#include "game/core/popups/PopupType.h"
#include "game/core/ui/panels/PanelActions.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Text;
} // namespace engine

namespace game {

class GameManager;

/// Base of the modal cards the popup manager creates from their templates.
///
/// Lifecycle: every enable (the first one runs inside the template's instantiation) runs
/// `Initialize()` and then `ToggleEvents(true)`; every disable, the one before destroy included,
/// runs `ToggleEvents(false)`. `Show()` grows `content` from 0 and switches the running level's
/// mechanics off; `Hide()` switches them on again, shrinks `content` and destroys the popup's
/// object. Popups keep no count of one another: each hide switches the mechanics on, whatever
/// else is open.
class PopupBase : public engine::Component {
public:
    using Action = std::function<void()>;

    virtual void Initialize() {}
    /// Scale from 0 (set at once) to 1 over `appearDuration`, out-back; then the mechanics off.
    virtual void Show();
    /// The mechanics on; then scale to 0 over `disappearDuration`, in-out-sine, then the popup's
    /// object is destroyed.
    virtual void Hide();
    /// Without `exitButton` nothing. Otherwise on: `ClickExit` on the exit button's clicks and
    /// `UpdateLanguage` on the root's language change; off: both removed. Overrides call it
    /// first.
    virtual void ToggleEvents(bool isToggled);
    virtual void ClickExit() {}
    virtual void UpdateLanguage() {}

    /// The running level's mechanics container on again; nothing without a level or container.
    void ActivateMechanic();
    /// The running level's mechanics container off; nothing without a level or container.
    void DeactivateMechanic();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("background", &PopupBase::background)
            .Add("content", &PopupBase::content)
            .Add("exitButton", &PopupBase::exitButton)
            .Add("appearDuration", &PopupBase::appearDuration)
            .Add("disappearDuration", &PopupBase::disappearDuration);
    }

    engine::Ref<engine::Image> background;
    /// The object that grows and shrinks.
    engine::Ref<engine::SceneObject> content;
    /// May be absent.
    engine::Ref<engine::Button> exitButton;
    /// Seconds.
    float appearDuration = 0.15f;
    /// Seconds; set by the template.
    float disappearDuration = 0.f;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// An action that calls `method` on this popup while it is alive. It does not keep the
    /// popup allocated, so the popup's own children may hold it.
    template <class T> Action Bound(void (T::*method)()) {
        return WeakAction(static_cast<T&>(*this), method);
    }
    /// Raises the hub's `ShowPopup` / `HidePopup`; nothing without a game root.
    static void RaiseShowPopup(PopupType popupType);
    static void RaiseHidePopup(PopupType popupType);
    /// The translation of `key`, as the game's texts translate (empty for an unknown term).
    static std::string Translate(const std::string& key);
    /// Writes the translation of `key` into `text`; an empty key leaves the text as it is.
    static void TranslateUnlessEmpty(const engine::Ref<engine::Text>& text, const std::string& key);
    /// The game root, or null outside the game scene.
    static engine::Ref<game::GameManager> Root();

    /// A subscription to the root's language change that the popup removes again; several may
    /// exist side by side (the base's and a popup's own).
    class LanguageSubscription {
    public:
        void Subscribe(Action onChange);
        void Unsubscribe();

    private:
        // The root is held so that its event outlives the subscription.
        engine::Ref<game::GameManager> owner_;
        engine::SubscriptionToken token_ = 0;
    };
    /// A click listener on an engine button that the popup removes again.
    class ClickSubscription {
    public:
        void Subscribe(const engine::Ref<engine::Button>& button, Action onClick);
        void Unsubscribe();

    private:
        engine::Ref<engine::Button> button_;
        engine::SubscriptionToken token_ = 0;
    };

private:
    ClickSubscription exitClick_;
    LanguageSubscription languageChange_;
};

} // namespace game
