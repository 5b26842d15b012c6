/*
 * Turns an object into a button whose click, or press and release, completes the level or runs an
 * action the level passes in. Each initializer gives InitializeTap a small lambda that wires the
 * button; InitializeTap starts the mechanic first, calls the lambda if there is a button, and then
 * publishes the mechanic type. Enabling, disabling and reviving later all act on the same button
 * component.
 */
#include "game/levels/mechanics/tap/Tap.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "game/core/EventManager.h"
#include "game/core/WeakAction.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/ui/CustomButton.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/mechanics/MechanicExtras.h"

#include <utility>

namespace game {

QUIMBLY_REGISTER_COMPONENT(Tap);

namespace {

constexpr int kTapSuccessAnimation = 1;

} // namespace

void Tap::InitializeForDefault(const engine::Ref<game::GameManager>& gameManager,
                               float durationToComplete, Action onCompleteAdditional) {
    // Both values are stored before the button is wired, so a click finds them set when it reaches
    // CompleteLevel.
    DurationToComplete = durationToComplete;
    OnCompleteAdditional = std::move(onCompleteAdditional);
    InitializeTap(gameManager, [&](const engine::Ref<game::GameManager>& root) {
        CustomButton->Initialize(root, WeakAction(*this, &Tap::CompleteLevel));
    });
}

void Tap::InitializeForSkeletonSwitch(const engine::Ref<game::GameManager>& gameManager,
                                      Action onClick) {
    // Capturing by reference works because InitializeTap calls the lambda before it returns; the
    // lambda must not be stored. It runs at most once, so moving the action out of the parameter
    // is fine.
    InitializeTap(gameManager, [&](const engine::Ref<game::GameManager>& root) {
        CustomButton->Initialize(root, std::move(onClick));
    });
}

void Tap::InitializeCustomButton(const engine::Ref<game::GameManager>& gameManager, Action onClick,
                                 int slotIndex) {
    InitializeTap(gameManager, [&](const engine::Ref<game::GameManager>& root) {
        CustomButton->Initialize(root, std::move(onClick));
        // Placed inside the lambda, so a tap without a button is not moved to a slot either.
        SetSlot(slotIndex, false);
    });
}

void Tap::InitializedCustomButton(const engine::Ref<game::GameManager>& gameManager,
                                  Action onPointerDown, Action onPointerUp, int /*slotIndex*/) {
    InitializeTap(gameManager, [&](const engine::Ref<game::GameManager>& root) {
        CustomButton->Initialize(root, std::move(onPointerDown), std::move(onPointerUp));
    });
}

void Tap::CompleteLevel() {
    Disable();
    auto level = CurrentLevel();
    // With no current level the tap stays disabled and the additional callback does not run.
    if (!level) return;
    SkeletonTools::Switch(level->Skeleton_0, kTapSuccessAnimation, false, true);
    level->CompleteByTime(DurationToComplete);
    if (level->LevelHint) level->LevelHint->Kill(Self<Tap>());
    if (OnCompleteAdditional) OnCompleteAdditional();
}

void Tap::Enable() {
    MechanicBase::Enable();
    SetButtonEnabled(true);
}

void Tap::Disable() {
    MechanicBase::Disable();
    SetButtonEnabled(false);
}

// Skips the base step that Enable and Disable take, so only the button's own state changes.
void Tap::Revive(bool isRevive) {
    SetButtonEnabled(isRevive);
}

void Tap::OnCreate() {
    // A button set by the asset wins; the lookup only fills an empty field.
    if (!CustomButton) CustomButton = GetComponent<game::CustomButton>();
}

// The template body can stand here because it is private and the initializers that use it are all
// in this source file.
template <class InitializeButton>
void Tap::InitializeTap(const engine::Ref<game::GameManager>& gameManager,
                        InitializeButton initializeButton) {
    InitializeForMechanic(gameManager);
    if (CustomButton) {
        initializeButton(gameManager);
    } else {
        engine::EngineLog::Error(GetSceneObject()->Name() + ": a tap without a button");
    }
    // Published even when the button is missing and only the error was logged.
    if (EventManager) EventManager->PublishMechanicType(static_cast<int>(GetMechanicType()));
}

void Tap::SetButtonEnabled(bool isEnabled) {
    if (CustomButton) CustomButton->SetEnabled(isEnabled);
}

} // namespace game
