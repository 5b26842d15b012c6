/*
 * Covers the overloaded event calls of the game-analytics interface, each ending in the base's
 * single warning whichever overload the compiler picks. The overloads differ in which optional
 * pieces they take, such as a score, an error or custom parameters, and none of these is read.
 * Readiness, the wait and SendCustom are inherited. Since the class adds no state, the work in
 * changing it lies in keeping the overload sets in step with the interface.
 */
#pragma once

#include "services/analytics/IGameAnalyticsService.h"
#include "services/analytics/NullAnalyticsService.h"

#include <optional>
#include <string>

namespace services {

/// Stands in for the GameAnalyticsService this game does not carry: every send only warns.
class NullGameAnalyticsService
    : public NullAnalyticsService<NullGameAnalyticsService, IGameAnalyticsService> {
public:
    // Has to stay callable without arguments, because RegisterHooks creates the service through
    // std::make_shared with none.
    NullGameAnalyticsService();

    // Declaring a name here hides the inherited functions of that name, so an overload that is not
    // repeated in this class could not be called through it, only through the interface.
    void SendDesignEvent(const std::string&) override { WarnNotImported(); }
    // A double such as 2.5 also lands here, since its standard conversion to float ranks above any
    // user-defined conversion to the optional parameters.
    void SendDesignEvent(const std::string&, float) override { WarnNotImported(); }
    // Passing std::nullopt as the second argument selects this overload, as it does not convert to
    // float; the result is still one warning.
    void SendDesignEvent(const std::string&, const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendDesignEvent(const std::string&, float,
                         const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    // The int amount is not range-checked, so 0 or a negative amount warns just like a positive
    // one.
    void SendBusinessEvent(const std::string&, int, const std::string&, const std::string&,
                           const std::string&) override {
        WarnNotImported();
    }
    void SendBusinessEvent(const std::string&, int, const std::string&, const std::string&,
                           const std::string&, const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    // The severity does not affect the log level: even the gravest one is logged through Warn,
    // with the fixed text in place of the message passed in.
    void SendErrorEvent(GameAnalytics::ErrorSeverity, const std::string&) override {
        WarnNotImported();
    }
    void SendErrorEvent(GameAnalytics::ErrorSeverity, const std::string&,
                        const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    // The flow type is not examined and no balance is kept, so adding 10 and then spending 10
    // simply logs two warnings.
    void SendResourceEvent(GameAnalytics::ResourceFlowType, const std::string&, float,
                           const std::string&, const std::string&) override {
        WarnNotImported();
    }
    void SendResourceEvent(GameAnalytics::ResourceFlowType, const std::string&, float,
                           const std::string&, const std::string&,
                           const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    // The six ad overloads are three forms, plain, with a long long and with an AdError, each with
    // and without custom parameters.
    void SendAdEvent(GameAnalytics::AdAction, GameAnalytics::AdType, const std::string&,
                     const std::string&) override {
        WarnNotImported();
    }
    void SendAdEvent(GameAnalytics::AdAction, GameAnalytics::AdType, const std::string&,
                     const std::string&, long long) override {
        WarnNotImported();
    }
    // Only the type of the fifth argument separates this from the long long form, so changing
    // either type can change which overload existing calls reach.
    void SendAdEvent(GameAnalytics::AdAction, GameAnalytics::AdType, const std::string&,
                     const std::string&, GameAnalytics::AdError) override {
        WarnNotImported();
    }
    void SendAdEvent(GameAnalytics::AdAction, GameAnalytics::AdType, const std::string&,
                     const std::string&, const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendAdEvent(GameAnalytics::AdAction, GameAnalytics::AdType, const std::string&,
                     const std::string&, long long,
                     const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendAdEvent(GameAnalytics::AdAction, GameAnalytics::AdType, const std::string&,
                     const std::string&, GameAnalytics::AdError,
                     const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    // Twelve overloads cover one to three names, each with or without an int and with or without
    // custom parameters: 3 x 2 x 2. A new optional piece would double the set.
    void SendProgressionEvent(GameAnalytics::ProgressionStatus, const std::string&) override {
        WarnNotImported();
    }
    // A literal 0 as the third argument comes here, because an exact match to int beats a
    // conversion to std::string.
    void SendProgressionEvent(GameAnalytics::ProgressionStatus, const std::string&, int) override {
        WarnNotImported();
    }
    void SendProgressionEvent(GameAnalytics::ProgressionStatus, const std::string&,
                              const std::string&) override {
        WarnNotImported();
    }
    void SendProgressionEvent(GameAnalytics::ProgressionStatus, const std::string&,
                              const std::string&, int) override {
        WarnNotImported();
    }
    void SendProgressionEvent(GameAnalytics::ProgressionStatus, const std::string&,
                              const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendProgressionEvent(GameAnalytics::ProgressionStatus, const std::string&,
                              const std::string&, const std::string&) override {
        WarnNotImported();
    }
    // The int comes before the parameters in the forms that take both, so a caller adding
    // parameters to a scored event appends them at the end.
    void SendProgressionEvent(GameAnalytics::ProgressionStatus, const std::string&, int,
                              const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendProgressionEvent(GameAnalytics::ProgressionStatus, const std::string&,
                              const std::string&, const std::string&, int) override {
        WarnNotImported();
    }
    void SendProgressionEvent(GameAnalytics::ProgressionStatus, const std::string&,
                              const std::string&,
                              const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendProgressionEvent(GameAnalytics::ProgressionStatus, const std::string&,
                              const std::string&, int,
                              const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendProgressionEvent(GameAnalytics::ProgressionStatus, const std::string&,
                              const std::string&, const std::string&,
                              const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    void SendProgressionEvent(GameAnalytics::ProgressionStatus, const std::string&,
                              const std::string&, const std::string&, int,
                              const std::optional<AnalyticsParameters>&) override {
        WarnNotImported();
    }
    // The longest signature, nine texts around one double; it has no form with custom parameters
    // here.
    void SendImpressionEvent(const std::string&, const std::string&, const std::string&,
                             const std::string&, const std::string&, double, const std::string&,
                             const std::string&, const std::string&, const std::string&) override {
        WarnNotImported();
    }
};

} // namespace services
