#pragma once

#include "services/ads/IAdPartialScreen.h"
#include "services/ads/KestrowAd.h"

namespace services {

/// Banner and MREC: show, hide and destroy through their gates; destroying is not gated by
/// `Enabled`.
class PartialScreenAd : public KestrowAd<IAdPartialScreen> {
public:
    using KestrowAd::Show;
    void Show(const std::optional<std::string>& adTag) override;
    bool IsDestroyed() const override { return ServiceAd() && ServiceAd()->IsDestroyed(); }
    void Hide() override;
    void Destroy() override;

protected:
    using KestrowAd::KestrowAd;
    void SubscribeFormatEvents(IAdPartialScreen& service) override;
};

} // namespace services
