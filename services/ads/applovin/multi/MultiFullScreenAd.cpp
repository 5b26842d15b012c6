/*
 * Runs several ad units as one ad. Initialize ties each unit's events to the ad's own and loads
 * the first unit alone; its answer or the time-out leads through ContinueAfterFirstAd to Load,
 * which asks every unit. Show lets SelectAdByRevenue score the units and move selected_ before it
 * shows that unit, and the record getters read through the same pointer. The format is held by
 * reference and must outlive the ad.
 */
#include "services/ads/applovin/multi/MultiFullScreenAd.h"

#include "engine/text/TextFormat.h"
#include "framework/runtime/TimeoutManager.h"
#include "services/ads/Kestrow.h"
#include "services/ads/applovin/ApplovinServiceAccess.h"

#include <algorithm>

namespace services {

namespace multi_full_screen_ad {

std::string Number(double value) { return engine::TextFormat::FormatInvariant("{0}", value); }

} // namespace multi_full_screen_ad

MultiFullScreenAd::MultiFullScreenAd(const MultiFullScreenFormat& format,
                                     const std::vector<std::string>& ids)
    : format_(format) {
    for (const auto& id : ids) units_.push_back(format_.makeUnit(id));
    // A plain pointer into units_ stays valid because the vector owns the units through unique_ptr
    // and no method here removes one.
    if (!units_.empty()) selected_ = units_.front().get();
}

MultiFullScreenAd::~MultiFullScreenAd() { *alive_ = false; }

void MultiFullScreenAd::Log(const std::string& line) const {
    ApplovinServiceAccess::Logger().Debug(format_.prefix + line);
}

// This and the three state queries below speak for the units together: one unit is enough for
// true, and without units the answer is false. The record getters further down speak for the
// selected unit alone.
bool MultiFullScreenAd::Enabled() const {
    return std::any_of(units_.begin(), units_.end(), [](const auto& unit) { return unit->Enabled(); });
}

bool MultiFullScreenAd::IsLoaded() const {
    return std::any_of(units_.begin(), units_.end(), [](const auto& unit) { return unit->IsLoaded(); });
}

bool MultiFullScreenAd::IsLoading() const {
    return std::any_of(units_.begin(), units_.end(),
                       [](const auto& unit) { return unit->IsLoading(); });
}

bool MultiFullScreenAd::IsShowing() const {
    return std::any_of(units_.begin(), units_.end(),
                       [](const auto& unit) { return unit->IsShowing(); });
}

std::shared_ptr<const AdDTO> MultiFullScreenAd::Data() const {
    return selected_ ? selected_->Data() : nullptr;
}

std::shared_ptr<const AdRevenueDTO> MultiFullScreenAd::RevenueData() const {
    return selected_ ? selected_->RevenueData() : nullptr;
}

std::shared_ptr<const AdErrorDTO> MultiFullScreenAd::ErrorData() const {
    return selected_ ? selected_->ErrorData() : nullptr;
}

void MultiFullScreenAd::Initialize() {
    // A second pass would subscribe the forwarding handlers again, and each unit event would then
    // be raised twice.
    if (init_) {
        Log("Attempt to initialize already initialized ad instance");
        return;
    }
    init_ = true;
    Log(format_.initializeLine);
    for (auto& unit : units_) {
        if (format_.initializeEveryUnit || !unit->Initialized()) unit->Initialize();
        RegisterEvents(*unit);
    }
    // selected_ is still the first unit here unless a Show has already moved it. Without units it
    // is null, and the ad stays initialized but idle.
    firstAd_ = selected_;
    if (!firstAd_) return;
    // After the forwarding handlers: the first unit's report is forwarded before this runs.
    firstLoaded_ = engine::ScopedSubscription(firstAd_->Loaded, [this] { ContinueAfterFirstAd(); });
    firstFailed_ =
        engine::ScopedSubscription(firstAd_->FailedToLoad, [this] { ContinueAfterFirstAd(); });
    if (format_.verbose) Log("Load request to " + firstAd_->AdUnitId + " as first ad!");
    // Goes straight to the unit, so this ad's own block_ does not hold back the first load; the
    // unit's own block still can.
    firstAd_->Load();
    const float timeout = format_.firstTimeout(*ApplovinServiceAccess::ServiceConfig());
    if (timeout > 0) {
        auto manager = framework::TimeoutManager::Instance();
        manager->CreateContext(format_.timeoutContext, timeout);
        manager->StartListeningForTimeout(format_.timeoutContext, TimeoutListener());
    }
}

// Used both to start and to stop listening, so both calls pass the same owner and name. The
// listener holds its own share of alive_, which lets it read the flag after the ad is gone.
framework::TimeoutCallback MultiFullScreenAd::TimeoutListener() {
    return {this, "FirstAdTimeout", [this, alive = alive_] {
                if (*alive) FirstAdTimeout();
            }};
}

void MultiFullScreenAd::FirstAdTimeout() {
    Log(format_.timeoutLine);
    ContinueAfterFirstAd();
}

// Reached from the first unit's Loaded or FailedToLoad, or from the time-out, whichever comes
// first. The other triggers are dropped before Load runs; otherwise a later answer of the first
// unit would start another round of loads for every unit.
void MultiFullScreenAd::ContinueAfterFirstAd() {
    Log("Continue after first ad...");
    if (!firstAd_) return;
    firstLoaded_.Disconnect();
    firstFailed_.Disconnect();
    if (auto manager = framework::TimeoutManager::Instance())
        manager->StopListeningForTimeout(format_.timeoutContext, TimeoutListener());
    // Asks the first unit again too: it ignores the request if loaded or still loading, and gets a
    // second try if it failed. While loading is blocked, the whole round waits for the unblock.
    Load();
}

void MultiFullScreenAd::Load() {
    if (block_.Defer()) {
        if (format_.verbose) Log("Loading is blocked, will load once unblocked");
        return;
    }
    for (auto& unit : units_) {
        if (format_.verbose) Log("Load request made to " + unit->AdUnitId);
        unit->Load();
    }
}

void MultiFullScreenAd::Show(const std::optional<std::string>& adTag) {
    // The choice is made anew for each show, so revenues from the latest loads count.
    SelectAdByRevenue();
    if (!selected_) return;
    if (format_.verbose) Log("Show request made to " + selected_->AdUnitId);
    selected_->Show(adTag);
}

void MultiFullScreenAd::BlockLoad() {
    block_.Block();
    if (format_.verbose) Log("Block loading");
}

void MultiFullScreenAd::UnblockLoad() {
    const bool requested = block_.Unblock();
    if (format_.verbose) Log("Unblock loading");
    if (!requested) return;
    if (format_.verbose) Log("Load was requested while blocked, loading now...");
    // Runs once however many loads were asked for during the block, since Unblock reports only
    // whether there was a request.
    Load();
}

// Only the unit switched to last can be penalized, and only once its time reaches the interval.
// With an interval of 30, a revenue of 0.04 and 45 seconds passed, the score is 0.04 - 45 =
// -44.96, so a rival at 0.01 wins. At 20 seconds the score is still 0.04.
double MultiFullScreenAd::Score(const UnitFullScreenAd& unit, const engine::DateTime& now) const {
    const auto switched = adSwitchDates_.find(unit.AdUnitId);
    const engine::TimeSpan passed =
        switched == adSwitchDates_.end() ? engine::TimeSpan() : now - switched->second;
    const float interval = format_.forceSwitchInterval(*ApplovinServiceAccess::ServiceConfig());
    const bool penalty = interval > 0 && unit.AdUnitId == lastSwitchedAd_ &&
                         passed.TotalSeconds() >= interval;
    const double score = penalty ? unit.Revenue() - passed.TotalSeconds() : unit.Revenue();
    Log(engine::TextFormat::FormatInvariant("{0} - rev: {1} - time passed: {2} - score: {3}",
                                            unit.AdUnitId, multi_full_screen_ad::Number(unit.Revenue()),
                                            passed.ToString(), multi_full_screen_ad::Number(score)));
    return score;
}

void MultiFullScreenAd::SelectAdByRevenue() {
    LogAds();
    // Read once, so that all units are measured against the same instant, which also becomes the
    // switch date.
    const auto now = engine::DateTime::Now();
    UnitFullScreenAd* winner = nullptr;
    double best = 0;
    for (auto& unit : units_) {
        // Must come before lastSwitchedAd_ changes below, because the penalty depends on the
        // previous choice.
        const double score = Score(*unit, now);
        // Strictly better only: on a tie the earlier unit, the fast one, stays.
        if (!winner || score > best) {
            winner = unit.get();
            best = score;
        }
    }
    if (!winner) {
        Log("Empty selection, skip");
        return;
    }
    // The date is set only when the choice changes. A unit that wins again keeps its old date, so
    // its time goes on counting towards the interval; one that returns after another was chosen
    // starts from zero.
    if (winner->AdUnitId != lastSwitchedAd_) {
        lastSwitchedAd_ = winner->AdUnitId;
        adSwitchDates_[winner->AdUnitId] = now;
        Log(engine::TextFormat::FormatInvariant("{0} switched to at: {1}", winner->AdUnitId,
                                                now.ToInvariantString()));
    }
    selected_ = winner;
    Log(std::string(format_.switchedToLine) + "\"" + winner->AdUnitId + "\"");
}

void MultiFullScreenAd::LogAds() const {
    const std::string noun = format_.noun;
    if (selected_)
        Log("Current " + noun + " ad unit is " + selected_->AdUnitId +
            ", ecpm: " + multi_full_screen_ad::Number(selected_->Revenue()));
    else
        Log("No current " + noun + "!");
    for (const auto& unit : units_)
        Log(noun + " " + unit->AdUnitId + ", ecpm: " + multi_full_screen_ad::Number(unit->Revenue()));
}

void MultiFullScreenAd::RegisterEvents(UnitFullScreenAd& unit) {
    unit.FailedToLoad.Subscribe([this] {
        Log("OnFailedToLoad");
        FailedToLoad.Raise();
    });
    unit.Loaded.Subscribe([this] {
        Log("OnLoaded");
        Loaded.Raise();
    });
    unit.LoadedStatusChanged.Subscribe([this] {
        Log("OnLoadedStatusChanged");
        LoadedStatusChanged.Raise();
    });
    unit.Shown.Subscribe([this](const AdDTO& data) {
        Log("OnShown");
        // Prefers the selected unit's record and falls back to the event's own data when there is
        // none.
        const auto selected = Data();
        Shown.Raise(selected ? *selected : data);
    });
    unit.Clicked.Subscribe([this] {
        Log("OnClicked");
        Clicked.Raise();
    });
    unit.FailedToShow.Subscribe([this] {
        Log("OnFailedToShow");
        FailedToShow.Raise();
    });
    unit.Closed.Subscribe([this](bool watched) {
        Log("OnClosed");
        // The reload is requested before Closed goes out, so subscribers run after it. Without a
        // Kestrow config there is no reload.
        if (const auto config = Kestrow::Config(); config && format_.reloadAfterClose(*config))
            Load();
        Closed.Raise(watched);
    });
    unit.AdDataObtained.Subscribe([this](const AdDTO& data) {
        Log("OnAdDataObtained");
        AdDataObtained.Raise(data);
    });
    unit.RevenueDataObtained.Subscribe([this](const AdDTO& data, const AdRevenueDTO& revenue) {
        Log("OnRevenueDataObtained");
        RevenueDataObtained.Raise(data, revenue);
    });
    unit.ErrorDataObtained.Subscribe([this](const AdDTO& data, const AdErrorDTO& error) {
        Log("OnErrorDataObtained");
        ErrorDataObtained.Raise(data, error);
    });
}

} // namespace services
