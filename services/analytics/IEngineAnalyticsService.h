/*
 * Declares one pure virtual call per gameplay, ad, store and social event, on top of the start,
 * custom-event and readiness calls of IAnalyticsService. Each call takes its required values first
 * and ends with optional event data that defaults to nullopt, which is distinct from an empty set.
 * The base is inherited virtually, so a class that reaches IAnalyticsService through several
 * interfaces still holds one copy of it. The interface keeps no state.
 */
#pragma once

#include "services/analytics/IAnalyticsService.h"

#include <optional>
#include <string>

namespace services {

/// The engine vendor's analytics service, which this game does not carry.
class IEngineAnalyticsService : public virtual IAnalyticsService {
public:
    // The default for a virtual call comes from the static type used at the call, not from the
    // override that runs. An override should therefore repeat nullopt, or the same call would send
    // different data through the interface and through the concrete class.
    virtual void
    SendGameStart(const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendGameOver(std::optional<int> index, const std::string& name,
                 const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    // The index has no default, so a caller without one passes nullopt explicitly. A plain number
    // converts by itself: 0 gives an index that is present and equal to 0, which is not the same
    // as nullopt.
    virtual void
    SendLevelStart(std::optional<int> index, const std::string& name,
                   const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendLevelEnd(std::optional<int> index, const std::string& name,
                 const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    // Failing, quitting and skipping are separate calls with the same argument list as the level
    // end, so the outcome is carried by which method is called and not by a flag.
    virtual void
    SendLevelFail(std::optional<int> levelIndex, const std::string& name,
                  const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendLevelQuit(std::optional<int> levelIndex, const std::string& name,
                  const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendLevelSkip(std::optional<int> levelIndex, const std::string& name,
                  const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    // The index may be absent here too, whereas the Firebase interface's level-up call requires a
    // 64-bit level and takes no level name.
    virtual void
    SendLevelUp(std::optional<int> levelIndex, const std::string& name,
                const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendScreenView(const std::string& name,
                   const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendCutSceneStart(const std::string& name,
                      const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendCutSceneSkip(const std::string& name,
                     const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendFirstInteraction(const std::string& actionId,
                         const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendTutorialBegin(const std::string& tutorialId,
                      const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    // The step is a plain int ahead of the id, so unlike a level index it cannot be left out.
    virtual void
    SendTutorialStep(int stepIndex, const std::string& tutorialId,
                     const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendTutorialEnd(const std::string& tutorialId,
                    const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendTutorialSkip(const std::string& tutorialId,
                     const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendNotificationEnable(const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendNotificationClick(const std::string& messageId,
                          const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendChatMsgSent(const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendAchievementUnlocked(const std::string& achievementId,
                            const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    // Follows the tutorial step's shape: a required step number first, then the id it belongs to.
    virtual void
    SendAchievementStep(int stepIndex, const std::string& achievementId,
                        const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendUserSignUp(const std::string& authNetwork,
                   const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    // Four texts of the same type stand side by side, so the compiler accepts them in any order.
    // Keep to share type, network, sender, recipient; swapping the last two reverses who shared
    // with whom without an error.
    virtual void
    SendSocialShare(const std::string& shareType, const std::string& socialNetwork,
                    const std::string& senderId, const std::string& recipientId,
                    const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    // The sender still comes before the recipient, exactly as in the share call, so both events
    // can be filled from the same values without reordering.
    virtual void
    SendSocialAccept(const std::string& shareType, const std::string& socialNetwork,
                     const std::string& senderId, const std::string& recipientId,
                     const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    // The ad calls from offer to post-ad action share one leading list: the rewarded flag, the
    // network, the placement. The flag is a plain bool, so every call must settle it as true or
    // false; there is no value for unknown.
    virtual void
    SendAdOffer(bool rewarded, const std::string& network, const std::string& placementId,
                const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendAdStart(bool rewarded, const std::string& network, const std::string& placementId,
                const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendAdComplete(bool rewarded, const std::string& network, const std::string& placementId,
                   const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void SendAdSkip(bool rewarded, const std::string& network,
                            const std::string& placementId,
                            const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    virtual void
    SendPostAdAction(bool rewarded, const std::string& network, const std::string& placementId,
                     const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    // The store type is an AnalyticsValue and not a string, unlike the ids and names in the
    // neighbouring calls.
    virtual void
    SendStoreOpen(const AnalyticsValue& storeType,
                  const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    // The item id comes before the item name. Both are strings, so a swap compiles.
    virtual void
    SendStoreItemClick(const AnalyticsValue& storeType, const std::string& itemId,
                       const std::string& itemName,
                       const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    // The price is a float, so a double argument is narrowed on the way in. A float keeps 24
    // significant bits: 16777217 arrives as 16777216.
    virtual void
    SendIapTransaction(const std::string& transactionContext, float price,
                       const std::string& itemId, const std::string& itemType,
                       const std::string& level, const std::string& transactionId,
                       const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
    // Matches the transaction call from the item id onwards, but starts with the currency type and
    // puts the context second. Copying an argument list from one call to the other therefore needs
    // its front rearranged.
    virtual void
    SendItemAcquired(const AnalyticsValue& currencyType, const std::string& transactionContext,
                     float amount, const std::string& itemId, const std::string& itemType,
                     const std::string& level, const std::string& transactionId,
                     const std::optional<AnalyticsParameters>& eventData = std::nullopt) = 0;
};

} // namespace services
