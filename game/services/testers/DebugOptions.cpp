/*
 * Registers a table of tester buttons with the debug console and implements what each one does.
 * Some change live game state, such as the level-name list, the inventory or the subscription time
 * override; others only write diagnostics to the log. Actions that need a game manager look it up
 * on each press, so they work with whatever exists at that moment.
 */
#include "game/services/testers/DebugOptions.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/extras/console/DebugConsole.h"
#include "engine/log/EngineLog.h"
#include "framework/holdra/Holdra.h"
#include "framework/module/FailureReason.h"
#include "framework/module/InitializationResult.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/levels/LevelManager.h"
#include "game/services/iap/BoolText.h"
#include "game/services/iap/IAPManager.h"
#include "game/services/iap/SubscriptionManager.h"
#include "game/services/testers/TesterAccess.h"
#include "services/ads/IAdPartialScreen.h"
#include "services/ads/IMediationService.h"
#include "services/ads/Kestrow.h"
#include "services/purchases/Tradwin.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(DebugOptions);

void DebugOptions::OnStart() {
    // With access closed, `options_` stays null, which is how OnDestroy knows that there is
    // nothing to remove.
    if (!TesterAccess::IsOpen()) return;
    struct Entry {
        const char* name;
        const char* category;
        void (DebugOptions::*action)();
    };
    const Entry entries[] = {
        {"AddLevelsToOrder", "CPI Levels", &DebugOptions::AddLevelsToOrder},
        {"ClearAnimalLevelData", "Animal Level", &DebugOptions::ClearAnimalLevelData},
        {"AddLeftOrRightLevelToNextLevel", "LeftOrRight Level",
         &DebugOptions::AddLeftOrRightLevelToNextLevel},
        {"CheckKestrow", "Ad Issues", &DebugOptions::CheckKestrow},
        {"CheckHoldraItems", "Ad Issues", &DebugOptions::CheckHoldraItems},
        {"RemoveAllHoldraItems", "Ad Issues", &DebugOptions::RemoveAllHoldraItems},
        {"CheckTradwinPurchasing", "Ad Issues", &DebugOptions::CheckTradwinPurchasing},
        {"UpdateTargetTime", "Subscriptions", &DebugOptions::UpdateTargetTime},
    };
    options_ = std::make_shared<engine::ConsoleOptionContainer>();
    for (const auto& entry : entries) {
        options_->AddOption(
            engine::ConsoleOption::Button({.name = entry.name,
                                           .action = WeakAction(*this, entry.action),
                                           .category = entry.category}));
    }
    // Handed over after the loop, so the console receives a complete container; the kept pointer
    // is what OnDestroy later removes it by.
    engine::DebugConsole::Current().AddOptionContainer(options_);
}

void DebugOptions::OnDestroy() {
    if (options_) engine::DebugConsole::Current().RemoveOptionContainer(options_);
    options_.reset();
}

void DebugOptions::InsertLevels(std::size_t position, const std::vector<std::string>& names) {
    const auto levels = GameManager::LevelsOf();
    if (!levels) return;
    // Bound by reference so that the insert changes the manager's own list and not a copy.
    auto& list = levels->LevelPrefabNames;
    // A position past the end of a short list appends rather than failing.
    const auto at = list.begin() + static_cast<std::ptrdiff_t>(std::min(position, list.size()));
    // The names go in as one block and keep their order, and the entry formerly at that position
    // moves behind them: inserting x and y at position 1 of [a, b, c] gives [a, x, y, b, c].
    list.insert(at, names.begin(), names.end());
}

void DebugOptions::AddLevelsToOrder() {
    // Position 1 leaves the first entry in place. Duplicates are not filtered, so each press
    // inserts the five names again.
    InsertLevels(1, {"LV_634", "LV_635", "LV_636", "LV_637", "LV_638"});
}

void DebugOptions::ClearAnimalLevelData() {
    const auto& root = GameManager::Instance;
    // The work is left to the decision manager's `Test()`; without the game manager or that
    // manager the press has no effect.
    if (root && root->DecisionLevelsManager) root->DecisionLevelsManager->Test();
}

void DebugOptions::AddLeftOrRightLevelToNextLevel() {
    const auto levels = GameManager::LevelsOf();
    if (!levels) return;
    std::vector<std::string> names;
    for (int i = 1; i <= 10; ++i) names.push_back("LOR_" + std::to_string(i));
    // With a current index of 3 and a long enough list, the names take positions 5 to 14, and the
    // entry at index 4 stays where it was. The lower bound of 0 matters because a negative sum
    // would turn into a huge unsigned position and be clamped to the end of the list.
    InsertLevels(static_cast<std::size_t>(std::max(levels->CurrentLevelIndex() + 2, 0)), names);
}

void DebugOptions::CheckKestrow() {
    const auto& root = GameManager::Instance;
    // Without an IAP manager the id is empty, and the report below is still written with it.
    const std::string noAdsId = root && root->iapManager ? root->iapManager->noAdsProduct.Id() : "";
    auto& ads = services::Kestrow::Instance();
    auto* service = services::Kestrow::Service();
    // Service and banner can each be null; the banner line then ends in an empty value, which
    // tells a missing banner from a disabled one.
    const auto* banner = service ? service->Banner() : nullptr;
    engine::EngineLog::Error("Kestrow State = " + framework::EnumName(ads.State().Value()));
    engine::EngineLog::Error("Kestrow No Ads = " +
                             std::to_string(framework::Holdra::GetOwnedQuantity(noAdsId)));
    engine::EngineLog::Error("NO ADS Has item = " + BoolText(framework::Holdra::HasItem(noAdsId)));
    engine::EngineLog::Error("Kestrow Service Banner Enabled = " +
                             (banner ? BoolText(banner->Enabled()) : std::string()));
    engine::EngineLog::Error("Kestrow Failure Reason = " +
                             framework::EnumName(ads.FailureReason()));
}

void DebugOptions::CheckHoldraItems() {
    // Writes one line per entry, so an empty inventory logs nothing.
    for (const auto& entry : framework::Holdra::GetEntries())
        engine::EngineLog::Error("Item = " + entry.item->Id());
}

void DebugOptions::RemoveAllHoldraItems() {
    for (const auto& entry : framework::Holdra::GetEntries()) {
        engine::EngineLog::Error("Item = " + entry.item->Id() + " is removed");
        framework::Holdra::RemoveItem(entry.item->Id(), 1);
    }
}

void DebugOptions::CheckTradwinPurchasing() {
    const auto& root = GameManager::Instance;
    // Both products are read from the IAP manager, so without it there is nothing to query.
    if (!root || !root->iapManager) return;
    const auto& iap = *root->iapManager;
    engine::EngineLog::Error("No Ads Purchased = " +
                             BoolText(services::Tradwin::IsPurchased(iap.noAdsProduct)));
    engine::EngineLog::Error("Ultra Pack Purchased = " +
                             BoolText(services::Tradwin::IsPurchased(iap.ultraPackProduct)));
}

void DebugOptions::UpdateTargetTime() {
    const auto& root = GameManager::Instance;
    if (!root || !root->subscriptionManager) return;
    auto& subscription = *root->subscriptionManager;
    // Each press flips the flag, so a second press brings back the earlier setting; the log line
    // shows the value after the flip.
    subscription.overrideTargetTimeForTesters = !subscription.overrideTargetTimeForTesters;
    engine::EngineLog::Error("target time overriden = " +
                             BoolText(subscription.overrideTargetTimeForTesters));
}

} // namespace game
