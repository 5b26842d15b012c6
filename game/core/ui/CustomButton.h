#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/util/Event.h"

#include <functional>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class GameManager;

/// A button that forwards its pointer events to code-set actions. It plays no sound and no
/// animation of its own.
///
/// Two switches gate it: the engine button's interactable flag gates both its own handling
/// (state visuals, scene-bound click listeners) and the actions; `isEnabled` gates only the
/// actions. A button never initialised reacts only through its scene-bound listeners.
class CustomButton : public engine::Button {
public:
    using Action = std::function<void()>;

    /// Shows or hides the button's object by `isActive`, stores the root and `onClick`
    /// (replacing the previous click action), records the initial scale ((1, 1, 1) when its x
    /// is below 0.1) and world position, and enables the button.
    virtual void Initialize(const engine::Ref<game::GameManager>& gameManager, Action onClick,
                            bool isActive = true);
    /// The same with the pointer-down and pointer-up actions; the click action stays.
    virtual void Initialize(const engine::Ref<game::GameManager>& gameManager, Action onPointerDown,
                            Action onPointerUp, bool isActive = true);
    /// The first form without a root, for screens outside the game scene.
    void InitializeWithoutGameManager(Action onClick, bool isActive = true);

    /// The engine button's handling first, then the matching action while both switches are on.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    /// Turns the actions on and makes the button's image a pointer-ray target.
    void Enable();
    /// Turns the actions off and makes the image stop catching pointer rays.
    void Disable();
    /// False until the first `Initialize`.
    bool isEnabled() const { return isEnabled_; }

    /// The first text on the button's object or beneath it, looked up once and cached.
    engine::Ref<engine::Text> Text();
    /// The image on the button's own object, looked up once and cached.
    engine::Ref<engine::Image> Image();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        engine::Button::DescribeFields(fields);
        fields.Add("TEST", &CustomButton::TEST);
    }

    /// A scene reference the button does not use.
    engine::Ref<engine::Image> TEST;
    /// Local scale at initialisation.
    engine::Vector3 InitialScale;
    /// World position at initialisation.
    engine::Vector3 InitialPos;
    /// Subscribable; the button never raises it.
    engine::Event<engine::PointerEventData&> mOnClickWithData;

protected:
    engine::Ref<game::GameManager> GameManager;

private:
    void Record();
    /// Without an image it logs an error and switches nothing but the actions.
    void SetImageTarget(bool isTarget);
    bool ActionsAllowed() const { return isEnabled_ && Interactable(); }

    engine::Ref<engine::Text> _Text;
    engine::Ref<engine::Image> _image;
    Action _onClick;
    Action _onPointerDown;
    Action _onPointerUp;
    bool isEnabled_ = false;
};

/// A button of the language list; nothing added.
class LanguageBtn : public CustomButton {};

} // namespace game
