#pragma once

#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "services/ads/IAdPartialScreen.h"
#include "services/ads/applovin/ApplovinLoadBlock.h"
#include "services/ads/applovin/IApplovinAd.h"
#include "services/ads/applovin/banner/UnitBannerAd.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

/// Several banner units seen as one banner: all load side by side, and a routine polling on a
/// real-time cadence selects the loaded unit with the best revenue, or, once the selected unit
/// has been on screen for the force-switch interval, the loaded unit shown longest ago. A switch
/// while the banner shows hides the old unit and shows the new one. Units' `Clicked` is not
/// passed on.
class MultipleBannerAd : public IAdPartialScreen, public IApplovinAd {
public:
    /// `existingBanners`: the first that is showing becomes the selected unit, else the first
    /// unit of the ids (trimmed, repeats dropped).
    MultipleBannerAd(const std::vector<std::string>& adUnitIds,
                     const std::vector<UnitBannerAd*>& existingBanners);
    ~MultipleBannerAd() override;

    bool Enabled() const override;
    bool IsLoaded() const override { return selected_ && selected_->IsLoaded(); }
    bool IsLoading() const override { return selected_ && selected_->IsLoading(); }
    bool IsShowing() const override { return selected_ && selected_->IsShowing(); }
    bool IsDestroyed() const override { return selected_ && selected_->IsDestroyed(); }
    std::shared_ptr<const AdDTO> Data() const override;
    std::shared_ptr<const AdRevenueDTO> RevenueData() const override;
    std::shared_ptr<const AdErrorDTO> ErrorData() const override;

    void Initialize() override;
    void Load() override;
    void Show(const std::optional<std::string>& adTag) override;
    using IAd::Show;
    void Hide() override;
    void Destroy() override;
    void Dispose();
    void BlockLoad() override { block_.Block(); }
    void UnblockLoad() override;

    const std::vector<std::shared_ptr<UnitBannerAd>>& Units() const { return bannerList_; }
    UnitBannerAd* SelectedBanner() const { return selected_; }
    /// One selection pass, as the routine runs it.
    void SelectAdByRevenue();

private:
    engine::Routine SelectBannerRoutine();
    double SecondsSinceShown(const UnitBannerAd& unit, const engine::DateTime& now) const;
    void LogBanners(const std::vector<UnitBannerAd*>& candidates, const engine::DateTime& now) const;
    void SwitchTo(UnitBannerAd& best);
    void RegisterEvents(UnitBannerAd& unit);

    UnitBannerAd* selected_ = nullptr;
    std::vector<std::shared_ptr<UnitBannerAd>> bannerList_;
    ApplovinLoadBlock block_;
    std::optional<std::string> currentAdTag_;
    std::map<std::string, engine::DateTime> lastShownDate_;
    std::vector<engine::ScopedSubscription> subscriptions_;
    engine::RoutineHandle routine_;
};

} // namespace services
