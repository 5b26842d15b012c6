/*
 * Spells out each combination of optional arguments as its own pure virtual overload, so the
 * number and types of the arguments select the event shape. There are no default arguments: giving
 * custom fields a default would make the shorter call match two overloads and stop compiling.
 * Where custom fields are accepted they come last, and they may themselves be nullopt. The
 * categories come from the scoped enums of the GameAnalytics namespace, which keeps an enum
 * argument from being taken for a number.
 */
#pragma once

#include "services/analytics/GameAnalyticsTypes.h"
#include "services/analytics/IAnalyticsService.h"

#include <optional>
#include <string>

namespace services {

/// The GameAnalytics service, which this game does not carry.
class IGameAnalyticsService : public virtual IAnalyticsService {
public:
    // The four design overloads cover an event with or without a value, each with or without
    // custom fields.
    virtual void SendDesignEvent(const std::string& eventName) = 0;
    // Leaving the value out differs from sending 0, because a different overload runs. Ints and
    // doubles convert to float, so large or very precise values are rounded.
    virtual void SendDesignEvent(const std::string& eventName, float eventValue) = 0;
    // Passing nullopt as the second argument selects this form, since nullopt does not convert to
    // float.
    virtual void SendDesignEvent(const std::string& eventName,
                                 const std::optional<AnalyticsParameters>& customFields) = 0;
    virtual void SendDesignEvent(const std::string& eventName, float eventValue,
                                 const std::optional<AnalyticsParameters>& customFields) = 0;
    // The amount is a whole number. A floating argument converts silently and loses its fraction,
    // so 4.99 would arrive as 4.
    virtual void SendBusinessEvent(const std::string& currency, int amount,
                                   const std::string& itemType, const std::string& itemId,
                                   const std::string& cartType) = 0;
    virtual void SendBusinessEvent(const std::string& currency, int amount,
                                   const std::string& itemType, const std::string& itemId,
                                   const std::string& cartType,
                                   const std::optional<AnalyticsParameters>& customFields) = 0;
    // The severity comes first and must be named as an enum member; a bare integer such as 4 does
    // not compile.
    virtual void SendErrorEvent(GameAnalytics::ErrorSeverity severity,
                                const std::string& message) = 0;
    virtual void SendErrorEvent(GameAnalytics::ErrorSeverity severity, const std::string& message,
                                const std::optional<AnalyticsParameters>& customFields) = 0;
    // The direction travels in the flow type, apart from the amount. Unlike the business event,
    // the amount is a float and may hold a fraction.
    virtual void SendResourceEvent(GameAnalytics::ResourceFlowType flowType,
                                   const std::string& currency, float amount,
                                   const std::string& itemType, const std::string& itemId) = 0;
    virtual void SendResourceEvent(GameAnalytics::ResourceFlowType flowType,
                                   const std::string& currency, float amount,
                                   const std::string& itemType, const std::string& itemId,
                                   const std::optional<AnalyticsParameters>& customFields) = 0;
    // The six ad overloads are three shapes, each with and without custom fields: no detail, a
    // duration, or an error reason. No overload takes both a duration and a reason, so one event
    // carries at most one of them.
    virtual void SendAdEvent(GameAnalytics::AdAction adAction, GameAnalytics::AdType adType,
                             const std::string& adSdkName, const std::string& adPlacement) = 0;
    // Any plain number in fifth place becomes a duration, including a literal 0. A floating value
    // is cut to a whole number, so 1.5 becomes 1.
    virtual void SendAdEvent(GameAnalytics::AdAction adAction, GameAnalytics::AdType adType,
                             const std::string& adSdkName, const std::string& adPlacement,
                             long long duration) = 0;
    // Chosen when the fifth argument is an AdError. Casting the reason to an integer first would
    // select the duration overload instead and send the code as a duration.
    virtual void SendAdEvent(GameAnalytics::AdAction adAction, GameAnalytics::AdType adType,
                             const std::string& adSdkName, const std::string& adPlacement,
                             GameAnalytics::AdError noAdReason) = 0;
    virtual void SendAdEvent(GameAnalytics::AdAction adAction, GameAnalytics::AdType adType,
                             const std::string& adSdkName, const std::string& adPlacement,
                             const std::optional<AnalyticsParameters>& customFields) = 0;
    // The detail stays ahead of the custom fields, so adding fields to a five-argument duration
    // call means appending one argument.
    virtual void SendAdEvent(GameAnalytics::AdAction adAction, GameAnalytics::AdType adType,
                             const std::string& adSdkName, const std::string& adPlacement,
                             long long duration,
                             const std::optional<AnalyticsParameters>& customFields) = 0;
    virtual void SendAdEvent(GameAnalytics::AdAction adAction, GameAnalytics::AdType adType,
                             const std::string& adSdkName, const std::string& adPlacement,
                             GameAnalytics::AdError noAdReason,
                             const std::optional<AnalyticsParameters>& customFields) = 0;
    // The progression overloads are a full grid: one, two or three progression names, with or
    // without a score, with or without custom fields, which makes 3 x 2 x 2 = 12. A deeper name
    // cannot be given without the ones before it. When extending the set, keep the order of names,
    // score, fields.
    virtual void SendProgressionEvent(GameAnalytics::ProgressionStatus progressionStatus,
                                      const std::string& progression01) = 0;
    // An int as third argument is a score, even a literal 0; a score of 0 is thus still sent
    // through the scored form, not treated as missing.
    virtual void SendProgressionEvent(GameAnalytics::ProgressionStatus progressionStatus,
                                      const std::string& progression01, int score) = 0;
    // A std::string in third place is the second progression name. A score held as text would
    // therefore be taken as a name, so pass scores as int.
    virtual void SendProgressionEvent(GameAnalytics::ProgressionStatus progressionStatus,
                                      const std::string& progression01,
                                      const std::string& progression02) = 0;
    virtual void SendProgressionEvent(GameAnalytics::ProgressionStatus progressionStatus,
                                      const std::string& progression01,
                                      const std::string& progression02, int score) = 0;
    // Nullopt in third place selects this form, not the plain one-name call.
    virtual void SendProgressionEvent(GameAnalytics::ProgressionStatus progressionStatus,
                                      const std::string& progression01,
                                      const std::optional<AnalyticsParameters>& customFields) = 0;
    virtual void SendProgressionEvent(GameAnalytics::ProgressionStatus progressionStatus,
                                      const std::string& progression01,
                                      const std::string& progression02,
                                      const std::string& progression03) = 0;
    // With four arguments the third and fourth types decide together: int then fields lands here,
    // string then int is two names with a score, and two strings are three names.
    virtual void SendProgressionEvent(GameAnalytics::ProgressionStatus progressionStatus,
                                      const std::string& progression01, int score,
                                      const std::optional<AnalyticsParameters>& customFields) = 0;
    virtual void SendProgressionEvent(GameAnalytics::ProgressionStatus progressionStatus,
                                      const std::string& progression01,
                                      const std::string& progression02,
                                      const std::string& progression03, int score) = 0;
    virtual void SendProgressionEvent(GameAnalytics::ProgressionStatus progressionStatus,
                                      const std::string& progression01,
                                      const std::string& progression02,
                                      const std::optional<AnalyticsParameters>& customFields) = 0;
    virtual void SendProgressionEvent(GameAnalytics::ProgressionStatus progressionStatus,
                                      const std::string& progression01,
                                      const std::string& progression02, int score,
                                      const std::optional<AnalyticsParameters>& customFields) = 0;
    virtual void SendProgressionEvent(GameAnalytics::ProgressionStatus progressionStatus,
                                      const std::string& progression01,
                                      const std::string& progression02,
                                      const std::string& progression03,
                                      const std::optional<AnalyticsParameters>& customFields) = 0;
    // The longest form, with all three names, a score and fields. The names are three adjacent
    // strings, so their order is the only thing that tells the levels apart.
    virtual void SendProgressionEvent(GameAnalytics::ProgressionStatus progressionStatus,
                                      const std::string& progression01,
                                      const std::string& progression02,
                                      const std::string& progression03, int score,
                                      const std::optional<AnalyticsParameters>& customFields) = 0;
    // Nine of the ten arguments are strings, and only the revenue, in sixth place, is typed
    // differently. A swap among the five before it or the four after it compiles, so check the
    // order against this declaration.
    virtual void SendImpressionEvent(const std::string& adUnitId, const std::string& adUnitFormat,
                                     const std::string& networkName, const std::string& placement,
                                     const std::string& creativeId, double revenue,
                                     const std::string& countryCode, const std::string& sdkName,
                                     const std::string& sdkVersion, const std::string& rawData) = 0;
};

} // namespace services
