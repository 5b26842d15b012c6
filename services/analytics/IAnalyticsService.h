// Stands in for the analytics service interface with the least its callers need for now.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace services {

/// A parameter value of an analytics event.
using AnalyticsValue = std::variant<long long, double, std::string>;

/// An analytics service the analytics module sends events through.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void SendCustom(const std::string& eventName,
                            const std::map<std::string, AnalyticsValue>& parameters) = 0;
};

/// The Firebase analytics service's interface.
class IFirebaseAnalyticsService : public virtual IAnalyticsService {};

} // namespace services
