/*
 * Fronts a full-screen ad: calls go to current_, its events are raised again as the facade's own,
 * and log lines come from texts_. Front has to come before Initialize, Load or Show, which call
 * current_. A load held back by block_ runs from UnblockLoad.
 */
#include "services/ads/applovin/business/BusinessFullScreenAd.h"

#include "engine/text/TextFormat.h"
#include "services/ads/applovin/ApplovinServiceAccess.h"

namespace services {

// A null text logs nothing; otherwise Describe() fills its placeholder.
void BusinessFullScreenAd::Log(const char* line) const {
    if (line)
        ApplovinServiceAccess::Logger().Debug(
            engine::TextFormat::FormatInvariant(line, Describe()));
}

// The handlers capture this, so the facade must live as long as current can raise events. A second
// call would add another set of handlers beside the first.
void BusinessFullScreenAd::Front(IAdFullScreen& current) {
    current_ = &current;
    current.FailedToLoad.Subscribe([this] {
        Log(texts_.failedToLoad);
        FailedToLoad.Raise();
    });
    current.Loaded.Subscribe([this] {
        Log(texts_.loaded);
        Loaded.Raise();
    });
    current.LoadedStatusChanged.Subscribe([this] { LoadedStatusChanged.Raise(); });
    current.Shown.Subscribe([this](const AdDTO& data) {
        // The facade's own data takes precedence; the event's data serves when there is none.
        const auto own = Data();
        Shown.Raise(own ? *own : data);
    });
    current.Clicked.Subscribe([this] { Clicked.Raise(); });
    current.FailedToShow.Subscribe([this] { FailedToShow.Raise(); });
    current.Closed.Subscribe([this](bool watched) { Closed.Raise(watched); });
    current.AdDataObtained.Subscribe([this](const AdDTO& data) { AdDataObtained.Raise(data); });
    current.RevenueDataObtained.Subscribe([this](const AdDTO& data, const AdRevenueDTO& revenue) {
        RevenueDataObtained.Raise(data, revenue);
    });
    current.ErrorDataObtained.Subscribe([this](const AdDTO& data, const AdErrorDTO& error) {
        ErrorDataObtained.Raise(data, error);
    });
}

void BusinessFullScreenAd::Initialize() {
    Log(texts_.initialize);
    current_->Initialize();
}

void BusinessFullScreenAd::Load() {
    if (block_.Defer()) {
        Log(texts_.loadBlocked);
        return;
    }
    Log(texts_.load);
    current_->Load();
}

void BusinessFullScreenAd::Show(const std::optional<std::string>& adTag) {
    Log(texts_.show);
    current_->Show(adTag);
}

void BusinessFullScreenAd::BlockLoad() {
    block_.Block();
    Log(texts_.block);
}

void BusinessFullScreenAd::UnblockLoad() {
    const bool requested = block_.Unblock();
    Log(texts_.unblock);
    if (!requested) return;
    Log(texts_.loadRequested);
    // Load asks block_ again, so the block has to be lifted before this call.
    Load();
}

} // namespace services
