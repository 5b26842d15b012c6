/*
 * Turns the Facebook-specific sends into the base's warning and discards their arguments. The base
 * supplies the wait, the readiness and the two-argument SendCustom, and its stored text and logger
 * are the only state a send touches, so sends work in any order, before or after Initialize.
 */
#pragma once

#include "services/analytics/IFacebookAnalyticsService.h"
#include "services/analytics/NullAnalyticsService.h"

#include <optional>
#include <string>

namespace services {

/// Stands in for the FacebookAnalyticsService this game does not carry: every send only warns.
class NullFacebookAnalyticsService
    : public NullAnalyticsService<NullFacebookAnalyticsService, IFacebookAnalyticsService> {
public:
    NullFacebookAnalyticsService();

    using NullAnalyticsService<NullFacebookAnalyticsService, IFacebookAnalyticsService>::SendCustom;
    // Declaring SendCustom here would hide the base's two-argument version; the using-declaration
    // above keeps both callable through this class. In this one the parameters are required and
    // the number is optional.
    void SendCustom(const std::string&, std::optional<float>, const AnalyticsParameters&) override {
        WarnNotImported();
    }
    void SendAchievedLevel(const std::string&) override { WarnNotImported(); }
    void SendCompletedRegistration(const std::string&) override { WarnNotImported(); }
    void SendCompletedTutorial(const std::string&, bool) override { WarnNotImported(); }
    void SendInitiatedCheckout(const std::string&, const std::string&, int, bool,
                               const std::string&, double) override {
        WarnNotImported();
    }
    void SendPurchased(int, const std::string&, const std::string&, const std::string&,
                       double) override {
        WarnNotImported();
    }
    void SendSpentCredits(const std::string&, const std::string&, double) override {
        WarnNotImported();
    }
    void SendUnlockedAchievement(const std::string&) override { WarnNotImported(); }
    void SendAdImpression(float, const std::string&) override { WarnNotImported(); }
};

} // namespace services
