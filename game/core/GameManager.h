#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/util/Event.h"

#include <memory>
#include <string>

namespace engine {
class Canvas;
} // namespace engine

namespace game {

class SpecialLevelsManager;
class EventManager;
class UIManager;
class StreamingManager;
class InputManager;
class AudioManager;
class LocalizationManagerFV;
class LevelManager;
class RemoteEventsManager;
class RemoteConfigManager;
class AdManager;
class NotificationManager;
class AB_TestManager;
class ForceUpdateManager;
class ChristmasEventManager;
class InGameNoAdsPriceManager;
class PreChristmasEventManager;
class ProgressionOffersManager;
class PlayTimeManager;
class TriviaQuizManager;
class CrossPromoManager;
class DecisionLevelsManager;
class LeftOrRightSaveDataManager;
class UIClickEventsTracker;
class IAPManager;
class HintManager;
class SubscriptionManager;
class PopupManager;
class TimeLevelEventController;
class FernvaleConfig;

/// The game scene's composition root: one field per manager, all bound by the scene asset.
///
/// At creation it publishes itself as `Instance` and initialises its managers in the game's
/// fixed order (the hub first, so every later manager may subscribe while it initialises;
/// listeners of a hub event run in subscription order). At scene start it opens the current
/// level. The root does not check its references: the scene binds every one.
class GameManager : public engine::Component {
public:
    /// The scene's root; null before the game scene's root was created and after it is
    /// destroyed.
    static engine::Ref<game::GameManager> Instance;
    /// The level manager of `root`, or of `Instance` when `root` is null; null when neither is
    /// there.
    static engine::Ref<game::LevelManager>
    LevelsOf(const engine::Ref<game::GameManager>& root = {});

    /// Shows or hides the running level's mechanics container; nothing before the first level
    /// or for a level without one.
    void ControlLevelMechanicInteraction(bool isActive);
    /// Shows or hides the objects of the running level's draw mechanics only.
    void ControlDrawMechanicsInteraction(bool isActive);
    /// The draw mechanics switch on the instance, then the gameplay canvas on or off.
    void ControlGameplayCanvasActivation(bool isEnabled);

    const engine::Ref<engine::Canvas>& GameplayCanvas() const { return gameplayCanvas; }
    const std::shared_ptr<game::FernvaleConfig>& FernvaleConfig() const { return fernvaleConfig; }

    /// Raised after each step of the creation sequence with the name of the manager field it
    /// initialised; the app's timeline and the tests follow the boot through it.
    static engine::Event<const std::string&>& ManagerInitialized();

    static void DescribeFields(engine::FieldList<GameManager>& fields);

    /// Build flag read by the level-complete panel.
    bool IsHuaweiVersion = false;
    engine::Ref<game::SpecialLevelsManager> SpecialLevelsManager;
    engine::Ref<game::EventManager> EventManager;
    engine::Ref<game::UIManager> UiManager;
    engine::Ref<game::StreamingManager> StreamingManager;
    engine::Ref<game::InputManager> InputManager;
    engine::Ref<game::AudioManager> AudioManager;
    engine::Ref<game::LocalizationManagerFV> LocalizationManagerFV;
    engine::Ref<game::LevelManager> LevelManager;
    engine::Ref<game::RemoteEventsManager> RemoteEventsManager;
    engine::Ref<game::RemoteConfigManager> RemoteConfigManager;
    engine::Ref<game::AdManager> AdManager;
    engine::Ref<game::NotificationManager> NotificationManager;
    engine::Ref<game::AB_TestManager> AbTestManager;
    engine::Ref<game::ForceUpdateManager> ForceUpdateManager;
    engine::Ref<game::ChristmasEventManager> ChristmasEventManager;
    engine::Ref<game::InGameNoAdsPriceManager> InGameNoAdsPriceManager;
    engine::Ref<game::PreChristmasEventManager> PreChristmasEventManager;
    engine::Ref<game::ProgressionOffersManager> ProgressionOffersManager;
    engine::Ref<game::PlayTimeManager> PlayTimeManager;
    engine::Ref<game::TriviaQuizManager> TriviaQuizManager;
    engine::Ref<game::CrossPromoManager> crossPromoManager;
    engine::Ref<game::DecisionLevelsManager> DecisionLevelsManager;
    engine::Ref<game::LeftOrRightSaveDataManager> LeftOrRightSaveDataManager;
    engine::Ref<game::UIClickEventsTracker> uiClickEventsTracker;
    engine::Ref<game::IAPManager> iapManager;
    engine::Ref<game::HintManager> hintManager;
    engine::Ref<game::SubscriptionManager> subscriptionManager;
    engine::Ref<game::PopupManager> popupManager;
    engine::Ref<game::TimeLevelEventController> TimeLevelEventController;
    /// Raised by the language panel and popup after a language change.
    engine::Event<> OnLanguageChanged;
    /// Raised by the flow driver shortly after the next or replay press.
    engine::Event<> OnLevelCompleted;
    /// The canvas that carries the level's interactive layer.
    engine::Ref<engine::Canvas> gameplayCanvas;
    /// The studio settings asset.
    std::shared_ptr<game::FernvaleConfig> fernvaleConfig;
    /// Lets the one-time offers run although the remote offer switch is off.
    bool overrideOfferRemoteCondition = false;

protected:
    /// Publishes the instance and initialises the managers in their fixed order.
    void OnCreate() override;
    /// Opens the current level: normal mode, the game shown, the level started.
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::SubscriptionToken quitToken_ = 0;
};

} // namespace game
