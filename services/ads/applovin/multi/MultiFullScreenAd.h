#pragma once

#include "engine/text/DateTime.h"
#include "framework/runtime/TimeoutCallback.h"
#include "services/ads/IAdFullScreen.h"
#include "services/ads/applovin/ApplovinLoadBlock.h"
#include "services/ads/applovin/IApplovinAd.h"
#include "services/ads/applovin/multi/MultiFullScreenFormat.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services {

/// One full-screen format over several MAX units (the fast unit first, then the main unit),
/// seen as one ad. The first unit loads alone until it answered or its time-out passed, then
/// every unit is asked to load. Each show goes to the unit with the best score: its last
/// revenue, less the seconds it has been the choice once that reaches the force-switch interval.
/// Events of every unit are forwarded; `Shown` carries the selected unit's record.
class MultiFullScreenAd : public IAdFullScreen, public IApplovinAd {
public:
    ~MultiFullScreenAd() override;

    bool Enabled() const override;
    bool IsLoaded() const override;
    bool IsLoading() const override;
    bool IsShowing() const override;
    std::shared_ptr<const AdDTO> Data() const override;
    std::shared_ptr<const AdRevenueDTO> RevenueData() const override;
    std::shared_ptr<const AdErrorDTO> ErrorData() const override;

    void Initialize() override;
    void Load() override;
    void Show(const std::optional<std::string>& adTag) override;
    using IAd::Show;
    void BlockLoad() override;
    void UnblockLoad() override;

    /// The units, in the order of the ids.
    const std::vector<std::unique_ptr<UnitFullScreenAd>>& Units() const { return units_; }
    /// The unit of the last choice; at first the first unit; null without units.
    const UnitFullScreenAd* SelectedAd() const { return selected_; }

protected:
    MultiFullScreenAd(const MultiFullScreenFormat& format, const std::vector<std::string>& ids);

private:
    void Log(const std::string& line) const;
    void RegisterEvents(UnitFullScreenAd& unit);
    void SelectAdByRevenue();
    double Score(const UnitFullScreenAd& unit, const engine::DateTime& now) const;
    void LogAds() const;
    void ContinueAfterFirstAd();
    void FirstAdTimeout();
    framework::TimeoutCallback TimeoutListener();
    /// Cleared when the object goes: a time-out listener outliving it does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    const MultiFullScreenFormat& format_;
    bool init_ = false;
    ApplovinLoadBlock block_;
    std::string lastSwitchedAd_;
    UnitFullScreenAd* firstAd_ = nullptr;
    UnitFullScreenAd* selected_ = nullptr;
    std::vector<std::unique_ptr<UnitFullScreenAd>> units_;
    std::map<std::string, engine::DateTime> adSwitchDates_;
    /// The continuation's subscriptions on the first unit, dropped when it runs.
    engine::ScopedSubscription firstLoaded_;
    engine::ScopedSubscription firstFailed_;
};

} // namespace services
