#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <functional>

namespace engine {
class Image;
class Text;
class RectTransform;
} // namespace engine

namespace game {

class GameManager;
class UIManager;
class EventManager;
class StreamingManager;
class InputManager;
class AudioManager;
class MessagePanel;

/// The studio's component base: caches the shared managers once, when its owner initialises
/// it, so every component reaches the hub, the flow driver, the UI root, input and audio
/// through its own fields.
///
/// A component is inert until its owner calls `Initialize` (the composition root for managers,
/// the UI root for panels, the level manager for creators, the creator for the level script,
/// the level script for mechanics). Subclasses that override `Initialize` call this version
/// before their own steps.
///
/// Callbacks a component hands to longer-lived objects (hub subscriptions, delays) must not
/// keep it allocated: capture a weak reference, or remove the subscription when destroyed.
class CustomBehaviour : public engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr float Duration_025 = 0.25f;
    static constexpr float Duration_05 = 0.5f;
    static constexpr int Duration_1 = 1;
    static constexpr int Duration_2 = 2;

    /// Stores the root and copies its UI root, hub, flow driver, input and audio; records the
    /// transform's world position and local scale; takes the message panel from the UI root.
    /// The root must hold a UI root.
    virtual void Initialize(const engine::Ref<game::GameManager>& gameManager);
    /// Makes the object's image (when it has one) a pointer-ray target and sets `IsEnabled`.
    virtual void Enable();
    /// The reverse of `Enable`.
    virtual void Disable();

    /// Runs `onComplete` once after `duration` seconds of game time; fire-and-forget, it still
    /// runs after this component is gone.
    void Delay(Action onComplete, float duration);
    /// The same through the game's one restartable timer: a new call, from any component,
    /// drops the pending one without running it.
    void RestartDelay(Action onComplete, float duration);
    /// Drops the restartable timer's pending action; nothing when none is pending.
    void KillRestartDelay();

    /// The component of that kind on this object, looked up on first use and cached; looked up
    /// again only while the cache is empty.
    engine::Ref<engine::Image> Image();
    engine::Ref<engine::Text> Text();
    engine::Ref<engine::RectTransform> RectTransform();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

    engine::Ref<game::GameManager> GameManager;
    engine::Ref<game::UIManager> UiManager;
    engine::Ref<game::EventManager> EventManager;
    engine::Ref<game::StreamingManager> StreamingManager;
    engine::Ref<game::InputManager> InputManager;
    engine::Ref<game::AudioManager> AudioManager;
    engine::Ref<game::MessagePanel> MessagePanel;
    /// World position of the transform when `Initialize` ran.
    engine::Vector3 InitialPos;
    /// Local scale of the transform when `Initialize` ran.
    engine::Vector3 InitialScale;
    /// False until `Enable` runs.
    bool IsEnabled = false;

protected:
    /// Drops this component's references (the cached managers and every registered field) so
    /// that components referring to one another do not keep each other allocated once
    /// destroyed. Overrides call the base last.
    void OnDestroy() override;

private:
    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Image> image_;
};

} // namespace game
