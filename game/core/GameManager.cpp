#include "game/core/GameManager.h"

#include "engine/application/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/device/CrashReportCapture.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/EventManager.h"
#include "game/core/InputManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/popups/PopupManager.h"
#include "game/core/ui/UIManager.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/leftorright/LeftOrRightSaveDataManager.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/features/mission/InGameNoAdsPriceManager.h"
#include "game/features/mission/PreChristmasEventManager.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/features/timed/TimeLevelEventController.h"
#include "game/features/trivia/TriviaQuizManager.h"
#include "game/levels/AB_TestManager.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelManager.h"
#include "game/levels/mechanics/DrawUtility.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/RemoteEventsManager.h"
#include "game/services/crosspromo/CrossPromoManager.h"
#include "game/services/hints/HintManager.h"
#include "game/services/iap/IAPManager.h"
#include "game/services/iap/SubscriptionManager.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/offers/ProgressionOffersManager.h"
#include "game/services/playtime/PlayTimeManager.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "game/services/tracking/UIClickEventsTracker.h"
#include "game/services/update/ForceUpdateManager.h"

#include <functional>

namespace game {

QUIMBLY_REGISTER_COMPONENT(GameManager);

engine::Ref<game::GameManager> GameManager::Instance;

engine::Ref<game::LevelManager> GameManager::LevelsOf(const engine::Ref<game::GameManager>& root) {
    const auto& manager = root ? root : Instance;
    return manager ? manager->LevelManager : engine::Ref<game::LevelManager>();
}

engine::Event<const std::string&>& GameManager::ManagerInitialized() {
    static auto* event = new engine::Event<const std::string&>();
    return *event;
}

void GameManager::OnCreate() {
    Instance = Self<game::GameManager>();
    if (!fernvaleConfig) fernvaleConfig = FernvaleConfig::Load();
    const auto& root = Instance;
    struct Step {
        const char* field;
        std::function<void()> run;
    };
    // The hub comes first so that every later manager may subscribe while it initialises; the
    // order fixes which listener of a hub event runs first. A missing manager stops the
    // sequence at its step.
    const Step steps[] = {
        {"EventManager", [&] { EventManager->Initialize(root); }},
        {"LevelManager", [&] { LevelManager->Initialize(root); }},
        {"iapManager", [&] { iapManager->Init(); }},
        {"subscriptionManager", [&] { subscriptionManager->Init(); }},
        {"SpecialLevelsManager", [&] { SpecialLevelsManager->Initialize(root); }},
        {"LocalizationManagerFV", [&] { LocalizationManagerFV->Initialize(root); }},
        {"StreamingManager", [&] { StreamingManager->Initialize(root); }},
        {"InputManager", [&] { InputManager->Initialize(root); }},
        {"AudioManager", [&] { AudioManager->Initialize(root); }},
        {"RemoteEventsManager", [&] { RemoteEventsManager->Initialize(root); }},
        {"RemoteConfigManager", [&] { RemoteConfigManager->Initialize(root); }},
        {"NotificationManager", [&] { NotificationManager->Initialize(root); }},
        {"AbTestManager", [&] { AbTestManager->Initialize(root); }},
        {"hintManager", [&] { hintManager->Init(); }},
        {"ProgressionOffersManager", [&] { ProgressionOffersManager->Initialize(root); }},
        {"UiManager", [&] { UiManager->Initialize(root); }},
        {"ChristmasEventManager", [&] { ChristmasEventManager->Initialize(root); }},
        {"InGameNoAdsPriceManager", [&] { InGameNoAdsPriceManager->Initialize(root); }},
        {"PreChristmasEventManager", [&] { PreChristmasEventManager->Initialize(root); }},
        {"AdManager", [&] { AdManager->Initialize(root); }},
        {"PlayTimeManager", [&] { PlayTimeManager->Initialize(root); }},
        {"ForceUpdateManager", [&] { ForceUpdateManager->Initialize(root); }},
        {"crossPromoManager", [&] { crossPromoManager->Initialize(root); }},
        {"TimeLevelEventController", [&] { TimeLevelEventController->Initialize(root); }},
    };
    for (const auto& step : steps) {
        step.run();
        ManagerInitialized().Raise(step.field);
    }
    quitToken_ = engine::Application::Quitting().Subscribe(
        [] { engine::CrashReportCapture::SetEnabled(false); });
}

void GameManager::OnStart() {
    StreamingManager->EventManager->SetLevelTypeToNormal();
    StreamingManager->ShowGameIn();
    StreamingManager->StartMovie();
}

void GameManager::OnDestroy() {
    engine::Application::Quitting().Unsubscribe(quitToken_);
    quitToken_ = 0;
    if (Instance.Get() == this) Instance.Reset();
    OnLanguageChanged.Clear();
    OnLevelCompleted.Clear();
}

void GameManager::ControlLevelMechanicInteraction(bool isActive) {
    auto level = LevelManager ? LevelManager->CurrentLevel : engine::Ref<LevelBase>();
    if (!level || !level->mechanics) return;
    level->mechanics->SetActive(isActive);
}

void GameManager::ControlDrawMechanicsInteraction(bool isActive) {
    auto level = LevelManager ? LevelManager->CurrentLevel : engine::Ref<LevelBase>();
    if (!level || !level->mechanics) return;
    for (const auto& mechanic : level->Mechanics) {
        if (mechanic.As<DrawUtility>()) mechanic->GetSceneObject()->SetActive(isActive);
    }
}

void GameManager::ControlGameplayCanvasActivation(bool isEnabled) {
    Instance->ControlDrawMechanicsInteraction(isEnabled);
    if (gameplayCanvas) gameplayCanvas->SetEnabled(isEnabled);
}

void GameManager::DescribeFields(engine::FieldList<GameManager>& fields) {
    fields.Add("IsHuaweiVersion", &GameManager::IsHuaweiVersion)
        .Add("SpecialLevelsManager", &GameManager::SpecialLevelsManager)
        .Add("EventManager", &GameManager::EventManager)
        .Add("UiManager", &GameManager::UiManager)
        .Add("StreamingManager", &GameManager::StreamingManager)
        .Add("InputManager", &GameManager::InputManager)
        .Add("AudioManager", &GameManager::AudioManager)
        .Add("LocalizationManagerFV", &GameManager::LocalizationManagerFV)
        .Add("LevelManager", &GameManager::LevelManager)
        .Add("RemoteEventsManager", &GameManager::RemoteEventsManager)
        .Add("RemoteConfigManager", &GameManager::RemoteConfigManager)
        .Add("AdManager", &GameManager::AdManager)
        .Add("NotificationManager", &GameManager::NotificationManager)
        .Add("AbTestManager", &GameManager::AbTestManager)
        .Add("ForceUpdateManager", &GameManager::ForceUpdateManager)
        .Add("ChristmasEventManager", &GameManager::ChristmasEventManager)
        .Add("InGameNoAdsPriceManager", &GameManager::InGameNoAdsPriceManager)
        .Add("PreChristmasEventManager", &GameManager::PreChristmasEventManager)
        .Add("ProgressionOffersManager", &GameManager::ProgressionOffersManager)
        .Add("PlayTimeManager", &GameManager::PlayTimeManager)
        .Add("TriviaQuizManager", &GameManager::TriviaQuizManager)
        .Add("crossPromoManager", &GameManager::crossPromoManager)
        .Add("DecisionLevelsManager", &GameManager::DecisionLevelsManager)
        .Add("LeftOrRightSaveDataManager", &GameManager::LeftOrRightSaveDataManager)
        .Add("uiClickEventsTracker", &GameManager::uiClickEventsTracker)
        .Add("iapManager", &GameManager::iapManager)
        .Add("hintManager", &GameManager::hintManager)
        .Add("subscriptionManager", &GameManager::subscriptionManager)
        .Add("popupManager", &GameManager::popupManager)
        .Add("TimeLevelEventController", &GameManager::TimeLevelEventController)
        .Add("gameplayCanvas", &GameManager::gameplayCanvas)
        .Add("overrideOfferRemoteCondition", &GameManager::overrideOfferRemoteCondition);
}

} // namespace game
