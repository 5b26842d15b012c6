/*
 * Asks the player for a rating, either straight through the review flow or first through a prompt
 * that decides whether that flow runs. RequestJudgement picks the path from the settings, and a
 * stored "don't ask again" flag ends both paths early. The dismiss callback travels along the
 * chosen path and is called where that path ends.
 */
#include "services/rating/Plaudo.h"

#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Waits.h"
#include "engine/scene/StartupHooks.h"
#include "engine/storage/StoredPreferences.h"
#include "framework/runtime/Coroutines.h"
#include "services/rating/RatingPromptBase.h"
#include "services/rating/ReviewManager.h"

namespace services {

// There is nothing to wait for, so success is reported within the call.
void Plaudo::Initialize(SetResult setResult) {
    setResult(framework::InitializationResult::Initialized);
}

bool Plaudo::DontAskAgain() {
    // Only a stored 1 counts as set; a missing key or another number reads as false.
    return engine::StoredPreferences::GetInt(kDontAskAgainKey, 0) == 1;
}

void Plaudo::SetDontAskAgain(bool value) {
    engine::StoredPreferences::SetInt(kDontAskAgainKey, value ? 1 : 0);
}

void Plaudo::RequestJudgement(const std::function<void()>& onDismiss) {
    // Callers may pass no callback; the request still runs.
    std::function<void()> dismiss = onDismiss ? onDismiss : [] {};
    auto config = Config();
    if (config && config->UseBiasedRequest())
        BiasedRequest(std::move(dismiss));
    else
        PlatformRequest(std::move(dismiss));
}

void Plaudo::PlatformRequest(std::function<void()> onDismiss) {
    if (DontAskAgain()) {
        onDismiss();
        return;
    }
    framework::Coroutines::Extensions::Start(Review(std::move(onDismiss)));
}

// The callback is taken by value so that the coroutine frame owns it across the waits; a reference
// could dangle after the first one.
engine::Routine Plaudo::Review(std::function<void()> onDismiss) {
    ReviewManager manager;
    manager.RequestReviewFlow();
    co_await engine::Until([&manager] { return manager.Complete(); });
    if (manager.Result() != ReviewErrorCode::NoError) {
        Instance().logger_->Error(EnumName(manager.Result()));
        onDismiss();
        co_return;
    }
    manager.LaunchReviewFlow();
    co_await engine::Until([&manager] { return manager.Complete(); });
    // Called whether or not the launch worked; a failure only adds a log line.
    onDismiss();
    if (manager.Result() != ReviewErrorCode::NoError)
        Instance().logger_->Error(EnumName(manager.Result()));
}

void Plaudo::BiasedRequest(std::function<void()> onDismiss) {
    if (DontAskAgain()) {
        onDismiss();
        return;
    }
    // Relies on RequestJudgement having found a config before it chose this path.
    const auto path = Config()->PromptPrefab();
    auto made = engine::Resources::Instantiate(path);
    auto prompt = made.root ? made.root->GetComponent<RatingPromptBase>() : nullptr;
    if (!prompt) {
        // Without a prompt nobody could answer; the request ends here.
        Instance().logger_->Error("The rating prompt '" + path + "' could not be created.");
        // The prefab may exist but lack the prompt component; its object would otherwise stay in
        // the scene.
        if (made.root) engine::Destroy(made.root);
        onDismiss();
        return;
    }
    // The prompt keeps the handler, so the handler holds its object weakly.
    const std::weak_ptr<engine::SceneObject> object = made.root.Shared();
    prompt->AskForRating(
        [object, onDismiss = std::move(onDismiss)](RatingPromptBase::UserResponse response) {
            if (auto root = object.lock()) engine::Destroy(engine::Ref<engine::SceneObject>(root));
            switch (response) {
            case RatingPromptBase::UserResponse::DontAskMeAgain:
                onDismiss();
                SetDontAskAgain(true);
                break;
            case RatingPromptBase::UserResponse::WontRate:
                onDismiss();
                break;
            case RatingPromptBase::UserResponse::WillRate:
                // The callback is handed on and not called here, since PlatformRequest calls it
                // when the review ends; calling it here too would run it twice.
                PlatformRequest(onDismiss);
                break;
            }
        });
}

void Plaudo::RunStartupHook() {
    Module::RunStartupHook();
}

void Plaudo::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene, kLoggerName,
                                   &Plaudo::RunStartupHook);
}

} // namespace services
