#pragma once

#include "services/ads/IAd.h"

#include <memory>

namespace services {

/// A facade of the AppLovin service: it answers for the ad object it currently fronts.
/// `Interface` is the ad kind both are.
template <class Interface> class BusinessAd : public Interface {
public:
    bool Enabled() const override { return current_->Enabled(); }
    bool IsLoaded() const override { return current_->IsLoaded(); }
    bool IsLoading() const override { return current_->IsLoading(); }
    bool IsShowing() const override { return current_->IsShowing(); }
    std::shared_ptr<const AdDTO> Data() const override { return current_->Data(); }
    std::shared_ptr<const AdRevenueDTO> RevenueData() const override {
        return current_->RevenueData();
    }
    std::shared_ptr<const AdErrorDTO> ErrorData() const override { return current_->ErrorData(); }

protected:
    Interface* current_ = nullptr;
};

} // namespace services
