#pragma once

#include "services/ads/CappedFullScreenAd.h"

namespace services {

/// `Kestrow::AppOpen()`: offered only by services that implement `IAppOpenAdHandler`. Its cap
/// does not hold shows back; it only marks failed shows as capped.
class AppOpenAd : public CappedFullScreenAd {
public:
    AppOpenAd();

    using CappedFullScreenAd::Show;
    void Show(const std::optional<std::string>& adTag) override;

protected:
    IAdFullScreen* ServiceAd() const override;
};

} // namespace services
