#pragma once

#include "services/ads/PartialScreenAd.h"

namespace services {

/// `Kestrow::Mrec()`: offered only by services that implement `IMrecAdHandler`.
class MrecAd : public PartialScreenAd {
public:
    MrecAd();

protected:
    IAdPartialScreen* ServiceAd() const override;
};

} // namespace services
