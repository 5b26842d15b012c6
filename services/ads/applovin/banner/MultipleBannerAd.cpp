/*
 * Runs several banner units behind one banner interface, with one selected unit answering the
 * state queries and being shown. Initialize subscribes to the units' events and starts a routine
 * that waits, then calls SelectAdByRevenue at each poll. That pass ranks the loaded units and
 * hands its pick to SwitchTo, which moves the display and selected_. Show and SwitchTo write the
 * time of showing into lastShownDate_, which the next pass reads to decide whether a unit has
 * stayed too long. Load goes through block_, so a load asked for while blocked runs from
 * UnblockLoad.
 */
#include "services/ads/applovin/banner/MultipleBannerAd.h"

#include "engine/routine/Waits.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TrimBlanks.h"
#include "framework/runtime/Coroutines.h"
#include "services/ads/applovin/ApplovinServiceAccess.h"
#include "services/ads/applovin/business/ForwardPartialScreenEvents.h"

#include <algorithm>

namespace services {

namespace multiple_banner_ad {

void Log(const std::string& line) {
    ApplovinServiceAccess::Logger().Debug("[MULTIBANNERAD] " + line);
}

template <class... Args> void LogFormat(std::string_view format, const Args&... args) {
    Log(engine::TextFormat::FormatInvariant(format, args...));
}

} // namespace multiple_banner_ad

// lastShownDate_ doubles as the set of ids already taken: "a", " a " and "b" give two units, a and
// b. Units come from the shared registry, so an id also used elsewhere yields the same object.
// Entries of existingBanners must not be null, and the chosen one is kept as a bare pointer, so
// its owner has to keep it alive. With no showing banner and no ids, selected_ stays null.
MultipleBannerAd::MultipleBannerAd(const std::vector<std::string>& adUnitIds,
                                   const std::vector<UnitBannerAd*>& existingBanners) {
    const auto now = engine::DateTime::Now();
    for (const auto& raw : adUnitIds) {
        const std::string id(engine::TrimBlanks(raw));
        if (lastShownDate_.count(id)) continue;
        bannerList_.push_back(UnitBannerAd::New(id));
        lastShownDate_[id] = now;
    }
    const auto showing = std::find_if(existingBanners.begin(), existingBanners.end(),
                                      [](const UnitBannerAd* unit) { return unit->IsShowing(); });
    if (showing != existingBanners.end()) selected_ = *showing;
    else if (!bannerList_.empty()) selected_ = bannerList_.front().get();
}

// The routine works on this object's members, so it has to end before they go.
MultipleBannerAd::~MultipleBannerAd() { routine_.Stop(); }

bool MultipleBannerAd::Enabled() const { return selected_ && selected_->Enabled(); }

std::shared_ptr<const AdDTO> MultipleBannerAd::Data() const {
    return selected_ ? selected_->Data() : nullptr;
}

std::shared_ptr<const AdRevenueDTO> MultipleBannerAd::RevenueData() const {
    return selected_ ? selected_->RevenueData() : nullptr;
}

std::shared_ptr<const AdErrorDTO> MultipleBannerAd::ErrorData() const {
    return selected_ ? selected_->ErrorData() : nullptr;
}

void MultipleBannerAd::Initialize() {
    multiple_banner_ad::Log("Initialize");
    // The dates start again here, so time between construction and initialization does not count
    // towards a forced switch.
    const auto now = engine::DateTime::Now();
    for (const auto& unit : bannerList_) {
        unit->Initialize();
        lastShownDate_[unit->BannerUnitId] = now;
        RegisterEvents(*unit);
    }
    routine_ = framework::Coroutines::Extensions::Start(SelectBannerRoutine());
}

// Each listed unit is forwarded, not just the selected one, so an event can come from a unit that
// is not on screen.
void MultipleBannerAd::RegisterEvents(UnitBannerAd& unit) {
    for (auto& subscription : ForwardPartialScreenEvents(unit, *this))
        subscriptions_.push_back(std::move(subscription));
}

void MultipleBannerAd::Load() {
    if (block_.Defer()) return;
    for (const auto& unit : bannerList_) unit->Load();
}

void MultipleBannerAd::Show(const std::optional<std::string>& adTag) {
    if (selected_) multiple_banner_ad::Log("Show selected banner: " + selected_->BannerUnitId);
    else multiple_banner_ad::Log("No banner selected");
    // The tag is kept because SwitchTo passes it on when it replaces a showing unit.
    currentAdTag_ = adTag;
    if (!selected_) return;
    selected_->Show(adTag);
    lastShownDate_[selected_->BannerUnitId] = engine::DateTime::Now();
}

void MultipleBannerAd::Hide() {
    for (const auto& unit : bannerList_)
        if (unit->IsShowing()) unit->Hide();
}

void MultipleBannerAd::Destroy() {
    for (const auto& unit : bannerList_) unit->Destroy();
}

void MultipleBannerAd::Dispose() {
    for (const auto& unit : bannerList_) unit->Dispose();
}

void MultipleBannerAd::UnblockLoad() {
    if (block_.Unblock()) Load();
}

engine::Routine MultipleBannerAd::SelectBannerRoutine() {
    {
        const auto config = ApplovinServiceAccess::ServiceConfig();
        multiple_banner_ad::LogFormat("Start select banner routine with initial delay of {0} and "
                                      "poll interval of {1}",
                                      config->BannerInitialPollDelay(),
                                      config->BannerRevenuePollInterval());
    }
    // The block above ends the life of config before this suspension, so the coroutine does not
    // hold on to it while it waits.
    co_await engine::WaitRealtime(ApplovinServiceAccess::ServiceConfig()->BannerInitialPollDelay());
    multiple_banner_ad::Log("Initial select ad call");
    SelectAdByRevenue();
    while (true) {
        // Read anew each round, so a changed setting takes effect from the next wait.
        const float interval = ApplovinServiceAccess::ServiceConfig()->BannerRevenuePollInterval();
        multiple_banner_ad::LogFormat("Waiting {0} seconds...", interval);
        co_await engine::WaitRealtime(interval);
        multiple_banner_ad::Log("POLL!");
        SelectAdByRevenue();
    }
}

double MultipleBannerAd::SecondsSinceShown(const UnitBannerAd& unit,
                                           const engine::DateTime& now) const {
    // A unit without a recorded date counts as shown 0 seconds ago, which makes it the last choice
    // in a forced switch.
    const auto shown = lastShownDate_.find(unit.BannerUnitId);
    return shown == lastShownDate_.end() ? 0 : (now - shown->second).TotalSeconds();
}

void MultipleBannerAd::LogBanners(const std::vector<UnitBannerAd*>& candidates,
                                  const engine::DateTime& now) const {
    if (selected_)
        multiple_banner_ad::LogFormat("Current banner ad unit is {0}, ecpm: {1}",
                                      selected_->BannerUnitId, selected_->Revenue());
    else
        multiple_banner_ad::Log("No current banner!");
    for (const auto* unit : candidates)
        multiple_banner_ad::LogFormat("Banner {0}, ecpm: {1}, seconds since switch: {2}",
                                      unit->BannerUnitId, unit->Revenue(),
                                      SecondsSinceShown(*unit, now));
}

// Say the interval is 60, A is selected with revenue 2 and B has 1. A stays while it was shown 59
// seconds ago; at 60 the pick is the loaded unit with the oldest date, so B if that was 200
// seconds ago. On the next pass A is the best again and no longer selected, so it is taken back at
// once.
void MultipleBannerAd::SelectAdByRevenue() {
    const auto now = engine::DateTime::Now();
    std::vector<UnitBannerAd*> candidates;
    for (const auto& unit : bannerList_)
        if (unit->IsLoaded()) candidates.push_back(unit.get());
    // The stable sort keeps list order among equal revenues, so ties give the same pick at each
    // pass.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const UnitBannerAd* a, const UnitBannerAd* b) {
                         return a->Revenue() > b->Revenue();
                     });
    LogBanners(candidates, now);
    if (candidates.empty()) {
        multiple_banner_ad::Log("Empty selection, skip");
        return;
    }
    UnitBannerAd* best = candidates.front();
    if (selected_ && best->BannerUnitId == selected_->BannerUnitId) {
        const float interval = ApplovinServiceAccess::ServiceConfig()->BannerForceSwitchInterval();
        if (SecondsSinceShown(*best, now) < interval) {
            multiple_banner_ad::Log("Current banner selected, skipping...");
            return;
        }
        multiple_banner_ad::LogFormat(
            "Banner {0} has been shown for over {1}, forcing switch and selecting the ad that "
            "hasn't been shown for the longest time...",
            best->BannerUnitId, interval);
        // The loaded units in list order; the first of the longest-unshown wins.
        UnitBannerAd* longest = nullptr;
        for (const auto& unit : bannerList_) {
            if (!unit->IsLoaded()) continue;
            if (!longest || SecondsSinceShown(*unit, now) > SecondsSinceShown(*longest, now))
                longest = unit.get();
        }
        // Never null here: candidates was not empty, so the loop met a loaded unit. It can be the
        // selected unit itself, for instance when no other is loaded.
        best = longest;
        multiple_banner_ad::LogFormat("Banner {0} was last shown {1} seconds ago. Selecting...",
                                      best->BannerUnitId, SecondsSinceShown(*best, now));
    }
    SwitchTo(*best);
}

void MultipleBannerAd::SwitchTo(UnitBannerAd& best) {
    // With the banner hidden, just the selection moves: nothing is shown and no date is written,
    // and the next Show brings up the new unit.
    const bool wasShowing = selected_ && selected_->IsShowing();
    const std::string selectedId = selected_ ? selected_->BannerUnitId : "";
    multiple_banner_ad::LogFormat("Banner \"{0}\" (was showing: {1}) will be switched with \"{2}\"",
                                  selectedId, wasShowing, best.BannerUnitId);
    if (wasShowing) {
        multiple_banner_ad::Log("Hide \"" + selectedId + "\" and show \"" + best.BannerUnitId +
                                "\"");
        // The old unit is hidden first so that two banners are not up together. If both are the
        // same unit, it is hidden, shown again and gets a new date.
        selected_->Hide();
        best.Show(currentAdTag_);
        lastShownDate_[best.BannerUnitId] = engine::DateTime::Now();
    }
    selected_ = &best;
    multiple_banner_ad::Log("Current banner switched to \"" + best.BannerUnitId + "\"");
}

} // namespace services
