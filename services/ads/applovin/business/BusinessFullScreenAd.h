#pragma once

#include "services/ads/IAdFullScreen.h"
#include "services/ads/applovin/ApplovinLoadBlock.h"
#include "services/ads/applovin/IApplovinAd.h"
#include "services/ads/applovin/business/BusinessAd.h"

#include <string>

namespace services {

/// The log lines of a full-screen facade; null: no line. "{0}" stands for the current object's
/// text form.
struct BusinessFullScreenTexts {
    const char* initialize;
    const char* loadBlocked;
    const char* load;
    const char* show;
    const char* block;
    const char* unblock;
    const char* loadRequested;
    const char* failedToLoad;
    const char* loaded;
};

/// What the AppLovin service offers as its interstitial or rewarded ad: one current object
/// (several units or one), chosen for good when the facade is made, whose events it forwards.
/// Its own load block holds back only the loads asked through it; those collapse into one load
/// at the unblock.
class BusinessFullScreenAd : public BusinessAd<IAdFullScreen>, public IApplovinAd {
public:
    void Initialize() override;
    void Load() override;
    void Show(const std::optional<std::string>& adTag) override;
    using IAd::Show;
    void BlockLoad() override;
    void UnblockLoad() override;

    /// The object the facade fronts.
    IAdFullScreen& Current() const { return *current_; }

protected:
    explicit BusinessFullScreenAd(const BusinessFullScreenTexts& texts) : texts_(texts) {}

    /// Makes `current` (owned by the derived facade) the fronted object and forwards its events.
    void Front(IAdFullScreen& current);
    /// The current object's text form in the log lines.
    virtual std::string Describe() const { return {}; }

private:
    void Log(const char* line) const;

    const BusinessFullScreenTexts& texts_;
    ApplovinLoadBlock block_;
};

} // namespace services
