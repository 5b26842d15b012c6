#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"
#include "game/services/hints/HintType.h"

#include <functional>

namespace game {

/// The player's hints: decides how the next hint is paid (free, from the owned count, by a
/// rewarded video) and spends it when the hint button is pressed, then shows the running
/// level's next hint.
///
/// For now the owned count is the stored "HintAmount" itself and the free hint is the
/// first-level gift of a fresh install; the inventory's hint item, the unlimited-hints and
/// no-ads products, rewarded videos, purchases and the hint analytics event come with the
/// monetisation services.
class HintManager : public engine::Component {
public:
    /// The count's remove request followed; a fresh install (no level completed) gets the
    /// first-level free hint; the type decided; "Hint Amount :<n>" logged as a warning. Reaches
    /// the root through its static instance.
    void Init();
    /// The running level still has a live hint.
    bool CanActivateHint() const;
    /// The owned hints.
    int CurrentHintAmount() const;
    /// `Free` when a free hint applies, else `Amount` while hints are owned, else `Rewarded`;
    /// kept, then raised to `onSetHintType` when it is set.
    void SetHintType();
    /// Spends the next hint by the kept type (not decided again here): `Amount` raises
    /// `onSubtractHint` and shows the hint; `Free` shows it and clears the free-hint gift;
    /// `Rewarded` shows nothing until rewarded videos exist.
    void UseHint();
    /// The first-level gift: "HasFreeHint" is 1, the level in play is the first of its list
    /// and the mode is not special.
    bool IsFreeHint() const;
    /// Stores "HasFreeHint".
    void SetFreeHintAmount(int amount);
    /// Removes `amount` owned hints (never below 0).
    void RemoveHint(int amount);
    /// The last decided type; `Free` before the first decision.
    HintType CurrentHintType() const { return hintType_; }

    /// Raised after a hint was shown.
    engine::Event<> onCloseHintButton;
    /// Raised when an owned hint is being spent.
    engine::Event<> onSubtractHint;
    /// Raised after the count may have changed.
    engine::Event<> onUpdateText;
    /// Raised by its user with the amount to remove; the manager removes that many.
    engine::Event<int> onRemoveHint;
    /// Raised when a hint paid by a rewarded video was shown.
    engine::Event<> onHintGetByRewarded;
    /// The one handler of the decided type: assigned, not combined.
    std::function<void(HintType)> onSetHintType;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

protected:
    void OnDestroy() override;

private:
    /// The running level's next hint, then `onCloseHintButton`.
    void ShowHint();

    HintType hintType_ = HintType::Free;
    engine::SubscriptionToken removeToken_ = 0;
};

} // namespace game
