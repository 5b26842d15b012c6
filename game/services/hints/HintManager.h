#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"
#include "framework/holdra/Item.h"
#include "game/services/hints/HintType.h"
#include "services/purchases/IapProduct.h"
#include "services/purchases/PurchaseInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

/// The player's hints: the count is the inventory's quantity of the IAP manager's hint item.
/// Before each hint it decides how the hint is paid (free, from the count, by a rewarded video
/// through the ad policy) and spends it when the hint panel's button is pressed; a hint is
/// spent only when it is shown.
class HintManager : public engine::Component {
public:
    /// Takes the hint item, moves the count of older versions ("HintAmount") into the
    /// inventory, follows purchases and restores, gives a fresh install (no level completed) the
    /// first-level free hint, decides the type and logs "Hint Amount :<n>". Reaches the root
    /// through its static instance.
    void Init();
    /// The owned hints; 0 while the inventory is not ready.
    int CurrentHintAmount() const;
    /// `Free` when a free hint applies, else `Amount` while hints are owned, else `Rewarded`;
    /// kept, then raised to `onSetHintType` when it is set.
    void SetHintType();
    /// Spends the next hint by the kept type (not decided again here): `Amount` raises
    /// `onSubtractHint` and shows the hint; `Rewarded` asks for a rewarded video that shows the
    /// hint when it grants its reward; `Free` shows the hint and clears the first-level gift.
    void UseHint();
    /// The running level still has a live hint.
    bool CanActivateHint() const;
    /// Adds hints to the inventory, then raises `onUpdateText`.
    void AddHint(int amount);
    /// Removes hints from the inventory.
    void RemoveHint(int amount);
    /// The unlimited-hints item, the super-no-ads product or the ultra pack is owned, or the
    /// first-level gift applies ("HasFreeHint" 1, the first level of its list, not special).
    bool IsFreeHint() const;
    /// The unlimited-hints item is owned.
    bool HasItem() const;
    bool HasSuperNoAds() const;
    bool HasUltraPack() const;
    /// Stores "HasFreeHint".
    void SetFreeHintAmount(int amount);
    void RemoveFreeGift() { SetFreeHintAmount(0); }
    /// The last decided type; `Free` before the first decision.
    HintType CurrentHintType() const { return hintType_; }

    /// The hint products whose purchase refreshes the count.
    std::vector<services::IapProduct> iapProducts;
    std::shared_ptr<const framework::Item> unlimitedHintItem;
    services::IapProduct superNoAds;
    services::IapProduct ultraPack;

    /// A hint paid by a rewarded video was shown.
    engine::Event<> onHintGetByRewarded;
    /// Raised by its user with the amount to remove; the manager removes that many.
    engine::Event<int> onRemoveHint;
    /// Raised after a hint was shown.
    engine::Event<> onCloseHintButton;
    /// Raised when an owned hint is being spent.
    engine::Event<> onSubtractHint;
    /// Raised after the count may have changed.
    engine::Event<> onUpdateText;
    /// The one handler of the decided type: assigned, not combined.
    std::function<void(HintType)> onSetHintType;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("iapProducts", &HintManager::iapProducts)
            .Add("unlimitedHintItem", &HintManager::unlimitedHintItem)
            .Add("superNoAds", &HintManager::superNoAds)
            .Add("ultraPack", &HintManager::ultraPack);
    }

protected:
    void OnDestroy() override;

private:
    /// The common end of every hint: the rewarded event and bonus, the level's next hint, the
    /// button closed and the hint event sent.
    void ShowHint();
    void MigrateStoredHints();
    void Success(const services::PurchaseInfo& info, bool notifyUser, bool isRenewal);
    void RestoreSuccess();

    HintType hintType_ = HintType::Free;
    bool isHintByRewarded_ = false;
    std::shared_ptr<const framework::Item> hintItem_;
    /// Its own hint removals and the purchase module's purchases and restores, from `Init`.
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
