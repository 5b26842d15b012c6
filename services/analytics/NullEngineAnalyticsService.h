/*
 * Takes the engine-analytics sends of the game, drops their arguments and logs the warning text
 * that the constructor hands to the base. While an object of this class is registered,
 * Pellmor::Service finds it by its interface, so calling code gets a usable pointer instead of
 * null. The start, the readiness and the wait come from the base, which also holds the logger, the
 * text and the fixed answer; the overrides here add no state. A send needs no earlier Initialize,
 * because construction already fills what the warning reads.
 */
#pragma once

#include "services/analytics/IEngineAnalyticsService.h"
#include "services/analytics/NullAnalyticsService.h"

#include <optional>
#include <string>

namespace services {

/// Stands in for the EngineAnalyticsService this game does not carry: every send only warns.
class NullEngineAnalyticsService
    : public NullAnalyticsService<NullEngineAnalyticsService, IEngineAnalyticsService> {
public:
    // Public, while the base constructor is protected: RegisterHooks creates the object with
    // std::make_shared, which constructs it from outside the class.
    NullEngineAnalyticsService();

    // Parameters stay unnamed because none is read, so the log does not tell which event was sent:
    // a game start followed by a level start logs the same text twice.
    void SendGameStart(const std::optional<AnalyticsParameters>&) override { WarnNotImported(); }
    // The optional number is never unpacked, so std::nullopt and 5 take the same path, and so does
    // an empty text.
    void SendGameOver(std::optional<int>, const std::string&,
                      const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendLevelStart(std::optional<int>, const std::string&,
                        const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendLevelEnd(std::optional<int>, const std::string&,
                      const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendLevelFail(std::optional<int>, const std::string&,
                       const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendLevelQuit(std::optional<int>, const std::string&,
                       const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendLevelSkip(std::optional<int>, const std::string&,
                       const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendLevelUp(std::optional<int>, const std::string&,
                     const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    // `override` ties the signature to the interface: if the interface changes, this stops
    // compiling instead of becoming a separate function that interface calls never reach.
    void SendScreenView(const std::string&, const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendCutSceneStart(const std::string&, const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendCutSceneSkip(const std::string&, const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendFirstInteraction(const std::string&,
                              const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendTutorialBegin(const std::string&, const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    // The step is a plain int, unlike the optional number of the level sends, so a caller has to
    // supply one; 0 and negative values pass unchecked.
    void SendTutorialStep(int, const std::string&,
                          const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendTutorialEnd(const std::string&, const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendTutorialSkip(const std::string&, const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendNotificationEnable(const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendNotificationClick(const std::string&,
                               const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendChatMsgSent(const std::optional<AnalyticsParameters>&) override { WarnNotImported(); }
    void SendAchievementUnlocked(const std::string&,
                                 const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendAchievementStep(int, const std::string&,
                             const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendUserSignUp(const std::string&, const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendSocialShare(const std::string&, const std::string&, const std::string&,
                         const std::string&, const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendSocialAccept(const std::string&, const std::string&, const std::string&,
                          const std::string&, const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    // The five ad sends share one signature (a flag, two texts, optional parameters), so a change
    // to it has to be made in all five.
    void SendAdOffer(bool, const std::string&, const std::string&,
                     const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendAdStart(bool, const std::string&, const std::string&,
                     const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendAdComplete(bool, const std::string&, const std::string&,
                        const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendAdSkip(bool, const std::string&, const std::string&,
                    const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendPostAdAction(bool, const std::string&, const std::string&,
                          const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendStoreOpen(const AnalyticsValue&, const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendStoreItemClick(const AnalyticsValue&, const std::string&, const std::string&,
                            const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    // The amount is neither summed nor kept, and repeats are not filtered: sending one transaction
    // twice gives two warnings.
    void SendIapTransaction(const std::string&, float, const std::string&, const std::string&,
                            const std::string&, const std::string&,
                            const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    // An override does not take over default arguments, so a call through this class spells out
    // all eight, whatever the interface declares for calls made through it.
    void SendItemAcquired(const AnalyticsValue&, const std::string&, float, const std::string&,
                          const std::string&, const std::string&, const std::string&,
                          const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
};

} // namespace services
