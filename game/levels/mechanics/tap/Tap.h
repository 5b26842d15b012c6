#pragma once

#include "game/levels/mechanics/MechanicBase.h"

namespace game {

class CustomButton;

/// The tap mechanic: the object becomes a button. In its default mode one click completes the
/// level; in the other modes the click (or the press and release) is the level's own action.
///
/// Every initializer shows and enables the button (replacing its earlier actions) and, after
/// the mechanic's usual start, publishes the tap type once more.
class Tap : public MechanicBase {
public:
    /// A click runs `CompleteLevel`: after it the level completes in `durationToComplete`
    /// seconds and `onCompleteAdditional` (may be empty) runs.
    void InitializeForDefault(const engine::Ref<game::GameManager>& gameManager,
                              float durationToComplete, Action onCompleteAdditional);
    /// A click runs `onClick`.
    void InitializeForSkeletonSwitch(const engine::Ref<game::GameManager>& gameManager,
                                     Action onClick);
    /// A click runs `onClick`; the mechanic sits on entry `slotIndex` of the activated bottom
    /// slots with that slot's image hidden (a negative index leaves it where it is).
    void InitializeCustomButton(const engine::Ref<game::GameManager>& gameManager, Action onClick,
                                int slotIndex);
    /// The button's press runs `onPointerDown` and its release `onPointerUp`. `slotIndex` is
    /// not used: the object stays where the asset placed it.
    void InitializedCustomButton(const engine::Ref<game::GameManager>& gameManager,
                                 Action onPointerDown, Action onPointerUp, int slotIndex);

    /// The default click: the tap disables itself first (so it completes once), then the
    /// success animation, the completion, the tap's hint killed and the level's action.
    void CompleteLevel();

    /// The base step, then the button component enabled.
    void Enable() override;
    /// The base step, then the button component disabled: taps are ignored.
    void Disable() override;
    /// The button component enabled or disabled, nothing else.
    void Revive(bool isRevive) override;
    MechanicType GetMechanicType() const override { return MechanicType::Tap; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        MechanicBase::DescribeFields(fields);
        fields.Add("CustomButton", &Tap::CustomButton);
    }

    /// The button on the tap's object; when the asset leaves it empty, the one found on the
    /// object at creation.
    engine::Ref<game::CustomButton> CustomButton;
    Action OnCompleteAdditional;
    /// Seconds before the next-level panel in the default mode.
    float DurationToComplete = 0.f;

protected:
    void OnCreate() override;

private:
    /// The mechanic's start, `initializeButton(gameManager)` when the tap has a button (else an
    /// error line), then the tap type published again.
    template <class InitializeButton>
    void InitializeTap(const engine::Ref<game::GameManager>& gameManager,
                       InitializeButton initializeButton);
    void SetButtonEnabled(bool isEnabled);
};

} // namespace game
