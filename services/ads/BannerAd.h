#pragma once

#include "services/ads/PartialScreenAd.h"

namespace services {

/// `Kestrow::Banner()`: shows itself once loaded when the settings say so.
class BannerAd : public PartialScreenAd {
public:
    BannerAd();

protected:
    IAdPartialScreen* ServiceAd() const override;
    void OnServiceLoaded() override;
};

} // namespace services
