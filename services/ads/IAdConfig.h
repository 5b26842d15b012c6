#pragma once

#include <string>

namespace services {

/// Marks a mediation service's settings; each format's interface below names its ad unit id.
class IAdConfig {
public:
    virtual ~IAdConfig() = default;
};

class IBannerAdConfig : public virtual IAdConfig {
public:
    virtual std::string BannerID() const = 0;
};

class IInterstitialAdConfig : public virtual IAdConfig {
public:
    virtual std::string InterstitialID() const = 0;
};

class IRewardedVideoAdConfig : public virtual IAdConfig {
public:
    virtual std::string RewardedVideoID() const = 0;
};

class IAppOpenAdConfig : public virtual IAdConfig {
public:
    virtual std::string AppOpenID() const = 0;
};

class IMrecAdConfig : public virtual IAdConfig {
public:
    virtual std::string MrecID() const = 0;
};

} // namespace services
