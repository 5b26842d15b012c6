#pragma once

#include "engine/util/Event.h"
#include "services/ads/AdDTO.h"
#include "services/ads/AdErrorDTO.h"
#include "services/ads/AdRevenueDTO.h"

#include <memory>
#include <optional>
#include <string>

namespace services {

/// Every ad object, the mediation service's and the ad module's. Events are raised on the main
/// thread; the records they carry belong to whoever made them.
class IAd {
public:
    virtual ~IAd() = default;

    engine::Event<> FailedToLoad;
    engine::Event<> Loaded;
    engine::Event<> LoadedStatusChanged;
    engine::Event<const AdDTO&> Shown;
    engine::Event<> Clicked;
    engine::Event<const AdDTO&> AdDataObtained;
    engine::Event<const AdDTO&, const AdRevenueDTO&> RevenueDataObtained;
    engine::Event<const AdDTO&, const AdErrorDTO&> ErrorDataObtained;

    virtual bool Enabled() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsShowing() const = 0;
    /// The record of the current or last load; null when there is none.
    virtual std::shared_ptr<const AdDTO> Data() const = 0;
    virtual std::shared_ptr<const AdRevenueDTO> RevenueData() const = 0;
    virtual std::shared_ptr<const AdErrorDTO> ErrorData() const = 0;

    virtual void Initialize() = 0;
    virtual void Load() = 0;
    virtual void Show(const std::optional<std::string>& adTag) = 0;
    void Show() { Show(std::nullopt); }
};

} // namespace services
