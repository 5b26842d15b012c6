/*
 * Fills the ad module's debug page with rows that read live state and buttons that act on the ad
 * objects. The required part shows the service and no-ads state and subscribes to the ad events,
 * storing the latest ad and revenue data of each format in a `Records` member. The optional part
 * lays out one block of rows per format through a shared builder and adds the settings around it.
 * Rows hold getters and not values, so each reading reflects the current configuration, ad state
 * and records. The test tag is shared by the whole page and goes along with every Show button.
 */
#include "services/ads/KestrowDebugger.h"

#include "engine/object/TypeNames.h"
#include "framework/core/StaticState.h"
#include "services/ads/AppOpenAd.h"
#include "services/ads/BannerAd.h"
#include "services/ads/InterstitialAd.h"
#include "services/ads/MrecAd.h"
#include "services/ads/RewardedVideoAd.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace services {

namespace kestrow_debugger {

// One conversion for the loading duration and the revenue figures, so they are all written the
// same way.
std::string Number(double value) { return framework::TextValue(value).Text(); }

// Puts a comma before each element but the first: {100, 500, 1000} becomes "100,500,1000", and an
// empty list gives an empty string.
std::string Joined(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? "," : "") + std::to_string(values[i]);
    return text;
}

} // namespace kestrow_debugger

// Creates the string on first use and returns the same one from then on, so the row that edits it,
// the button that clears it and the Show buttons all work on one value.
std::string& KestrowDebugger::TestTag() {
    static auto* tag = [] {
        auto* made = new std::string();
        // Registered inside the one-time initialiser, so the callback is added once. It empties
        // the string instead of replacing it, which keeps references already handed out valid.
        framework::StaticState::Register([made] { made->clear(); });
        return made;
    }();
    return *tag;
}

void KestrowDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    // Counting up from the smallest int puts these two rows far below the priorities used by the
    // optional rows, which start at 1.
    constexpr int kFirst = std::numeric_limits<int>::min();
    // The label is fixed when this runs: it is the type name of the service present at that
    // moment, or "Service" if there is none. The getter below asks for the service again on each
    // reading and gives false while there is none.
    const std::string serviceName =
        Kestrow::Service() ? engine::ReadableTypeName(typeid(*Kestrow::Service())) : "Service";
    AddRequiredView<bool>(
        serviceName, [] { return Kestrow::Service() && Kestrow::Service()->Ready(); }, {},
        kFirst + 5);
    AddRequiredView<bool>(
        "NoAds", [] { return Kestrow::NoAds(); }, {}, kFirst + 6);
    const std::pair<IAd*, Records*> types[] = {{&Kestrow::Banner(), &banner_},
                                               {&Kestrow::Interstitial(), &interstitial_},
                                               {&Kestrow::RewardedVideo(), &rewardedVideo_},
                                               {&Kestrow::AppOpen(), &appOpen_},
                                               {&Kestrow::Mrec(), &mrec_}};
    // The handlers hold raw pointers to this object's `Records` members, so the debugger must
    // outlive the subscriptions. Data raised before this point is not recorded, and each new event
    // replaces the data stored before it. The capture is written as `records = records` because
    // C++17 does not allow a structured binding to be captured by its plain name.
    for (auto [ad, records] : types)
        ad->AdDataObtained.Subscribe(
            [records = records](const AdDTO& data) { records->ad = data; });
    for (auto [ad, records] : types)
        ad->RevenueDataObtained.Subscribe(
            [records = records](const AdDTO&, const AdRevenueDTO& revenue) {
                records->revenue = revenue;
            });
}

// The configuration is fetched inside the getter, so the row follows later changes and reads false
// while there is no configuration. The empty braces stand where the TestTag row passes its setter,
// so a setting row only displays its value.
void KestrowDebugger::AddSettingView(const std::string& label, bool KestrowConfig::*field,
                                     int priority) {
    AddOptionalView<bool>(
        label,
        [field] {
            const auto config = Kestrow::Config();
            return config && (*config).*field;
        },
        {}, priority);
}

// The int counterpart, which reads 0 without a configuration; a 0 on the page can therefore also
// be a real setting, such as a cap left at its default.
void KestrowDebugger::AddSettingView(const std::string& label, int KestrowConfig::*field,
                                     int priority) {
    AddOptionalView<int>(
        label,
        [field] {
            const auto config = Kestrow::Config();
            return config ? (*config).*field : 0;
        },
        {}, priority);
}

// Priorities are split into ranges: each format owns a hundred, from 100 for the banner to 500 for
// the Mrec, and the general rows start at 600. Inside a range `AddBlock` takes the base, three
// state rows, offsets 9 to 11 for capped formats, 40 to 50 and 60 to 61. Settings added by hand
// must fit between these.
void KestrowDebugger::InitializeOptionalParameters() {
    using C = KestrowConfig;
    AddOptionalButton("OpenDebugMenu", [] { Kestrow::OpenDebugMenu(); }, 1);

    // State rows start at 103 because 101 and 102 go to the two auto-load and auto-show settings
    // below. The null pointer is the cap, which leaves out the cooldown rows.
    AddBlock({"Banner", "Banner", 100, &Kestrow::Banner(), &Kestrow::Banner(), nullptr, &banner_,
              &C::BannerEcpmEventThresholds, &C::BannerCumulativeRevenueEventThresholds, 103});
    AddSettingView("AutoLoadBannerAfterInit", &C::AutoLoadBannerAfterInit, 101);
    AddSettingView("AutoShowBannerAfterLoad", &C::AutoShowBannerAfterLoad, 102);
    // Hide and Destroy take offsets 62 and 63, right after the Load and Show buttons that the
    // block places at 60 and 61.
    AddOptionalButton("BannerHide", [] { Kestrow::Banner().Hide(); }, 162);
    AddOptionalButton("BannerDestroy", [] { Kestrow::Banner().Destroy(); }, 163);

    // Four settings fill 201 to 204, so the state rows take 206 to 208 and the cooldown rows
    // follow at 209 to 211.
    AddBlock({"Interstitial", "Interstitial", 200, &Kestrow::Interstitial(),
              &Kestrow::Interstitial(), &Kestrow::Interstitial(), &interstitial_,
              &C::InterstitialEcpmEventThresholds, &C::InterstitialCumulativeRevenueEventThresholds,
              206});
    AddSettingView("AutoLoadInterstitialAfterInit", &C::AutoLoadInterstitialAfterInit, 201);
    AddSettingView("AutoLoadInterstitialAfterClose", &C::AutoLoadInterstitialAfterClose, 202);
    AddSettingView("FirstInterstitialShowCap", &C::FirstInterstitialShowCap, 203);
    AddSettingView("InterstitialShowCap", &C::InterstitialShowCap, 204);

    AddBlock({"RewardedVideo", "RewardedVideo", 300, &Kestrow::RewardedVideo(),
              &Kestrow::RewardedVideo(), nullptr, &rewardedVideo_,
              &C::RewardedVideoEcpmEventThresholds,
              &C::RewardedVideoCumulativeRevenueEventThresholds, 303});
    AddSettingView("AutoLoadRewardedVideoAfterInit", &C::AutoLoadRewardedVideoAfterInit, 301);
    AddSettingView("AutoLoadRewardedVideoAfterClose", &C::AutoLoadRewardedVideoAfterClose, 302);

    AddBlock({"", "AppOpen", 400, &Kestrow::AppOpen(), &Kestrow::AppOpen(), &Kestrow::AppOpen(),
              &appOpen_, &C::AppOpenEcpmEventThresholds,
              &C::AppOpenCumulativeRevenueEventThresholds, 406});
    AddSettingView("AutoLoadAppOpenAfterInit", &C::AutoLoadAppOpenAfterInit, 402);
    AddSettingView("AutoLoadAppOpenAfterClose", &C::AutoLoadAppOpenAfterClose, 403);
    AddSettingView("FirstAppOpenShowCap", &C::FirstAppOpenShowCap, 404);
    AddSettingView("AppOpenShowCap", &C::AppOpenShowCap, 405);

    AddBlock({"Mrec", "Mrec", 500, &Kestrow::Mrec(), &Kestrow::Mrec(), nullptr, &mrec_,
              &C::MrecEcpmEventThresholds, &C::MrecCumulativeRevenueEventThresholds, 503});
    AddSettingView("AutoLoadMrecAfterInit", &C::AutoLoadMrecAfterInit, 501);
    AddOptionalButton("MrecHide", [] { Kestrow::Mrec().Hide(); }, 562);
    AddOptionalButton("MrecDestroy", [] { Kestrow::Mrec().Destroy(); }, 563);

    // The setter writes through the returned reference, so an edited tag is used by the next press
    // of a Show button without any further step.
    AddOptionalView<std::string>(
        "TestTag", [] { return TestTag(); }, [](std::string tag) { TestTag() = std::move(tag); },
        600);
    AddOptionalButton("ClearTestTag", [] { TestTag().clear(); }, 601);
    AddOptionalView<bool>(
        "FirstSession", [] { return Kestrow::FirstSession(); }, {}, 602);
    AddSettingView("CumulativeEcpmEvents", &C::CumulativeEcpmEvents, 608);
    AddSettingView("MaxEcpmThreshold", &C::MaxEcpmThreshold, 609);
    AddSettingView("SendEcpmEventsToAdjust", &C::SendEcpmEventsToAdjust, 611);
    AddSettingView("SendAdRevenueEventsToAdjust", &C::SendAdRevenueEventsToAdjust, 612);
    AddSettingView("SendEcpmEventsToFirebase", &C::SendEcpmEventsToFirebase, 613);
    AddSettingView("SendAdRevenueEventsToFirebase", &C::SendAdRevenueEventsToFirebase, 614);
    AddSettingView("OpenMediationDebuggerOnTestDevices", &C::OpenMediationDebuggerOnTestDevices,
                   617);
}

// The lambdas copy single pointers out of `block` and never capture the block itself, since the
// callers pass temporaries that are gone once this returns while the rows live on.
void KestrowDebugger::AddBlock(const Block& block) {
    const auto& prefix = block.prefix;
    IAd* ad = block.ad;
    Records* records = block.records;
    AddOptionalView<int>(
        block.settingPrefix + "RetryAttempt",
        [retry = block.retry] { return static_cast<int>(retry->RetryAttempt()); }, {},
        block.base);
    AddOptionalView<bool>(
        prefix + "IsLoading", [ad] { return ad->IsLoading(); }, {}, block.stateRow);
    AddOptionalView<bool>(
        prefix + "IsLoaded", [ad] { return ad->IsLoaded(); }, {}, block.stateRow + 1);
    AddOptionalView<bool>(
        prefix + "IsShowing", [ad] { return ad->IsShowing(); }, {}, block.stateRow + 2);
    // Only formats that pass a cap, here the interstitial and the app-open ad, get these three
    // rows.
    if (auto* cap = block.cap) {
        AddOptionalView<bool>(
            prefix + "IsCapped", [cap] { return cap->Cooldown() > 0; }, {}, block.base + 9);
        // The raw cooldown may fall below zero once the cap has run out; clamping shows -12.5 as
        // 0, in line with IsCapped reading false.
        AddOptionalView<float>(
            prefix + "Cooldown",
            [cap] { return static_cast<float>(std::max(0.0, cap->Cooldown())); }, {},
            block.base + 10);
        AddOptionalView<std::string>(
            prefix + "NextShowTime", [cap] { return cap->NextShowTime().ToInvariantString(); },
            {}, block.base + 11);
    }
    using AdText = std::string (*)(const AdDTO&);
    // Lambdas without captures convert to plain function pointers, which lets one table hold them
    // all. Offset 41 is skipped because the Revenue row below takes it.
    const std::tuple<const char*, int, AdText> adRows[] = {
        {"Source", 40, [](const AdDTO& d) { return d.Source; }},
        {"LoadingDuration", 42,
         [](const AdDTO& d) { return kestrow_debugger::Number(d.LoadingDuration()); }},
        {"WaterfallLatency", 43,
         [](const AdDTO& d) { return std::to_string(d.WaterfallLatency); }},
        {"Id", 44, [](const AdDTO& d) { return d.Id; }},
        {"Tag", 45, [](const AdDTO& d) { return d.Tag; }},
        {"CreativeId", 46, [](const AdDTO& d) { return d.CreativeId; }},
    };
    // Until the first data event arrives the row shows an empty string.
    for (const auto& [label, offset, text] : adRows) {
        AddOptionalView<std::string>(
            prefix + label,
            [records, text = text] { return records->ad ? text(*records->ad) : std::string(); },
            {}, block.base + offset);
    }
    using RevenueText = double (*)(const AdRevenueDTO&);
    // Revenue fills the gap at 41, next to the ad data. `Ecpm()` is divided by 100 for the dollar
    // row, so 1200 shows as 12, the unit in which the eCPM thresholds are set.
    const std::pair<std::pair<const char*, int>, RevenueText> revenueRows[] = {
        {{"Revenue", 41}, [](const AdRevenueDTO& r) { return r.Revenue(); }},
        {{"Ecpm", 47}, [](const AdRevenueDTO& r) { return r.Ecpm(); }},
        {{"EcpmInDollar", 48}, [](const AdRevenueDTO& r) { return r.Ecpm() / 100; }},
    };
    for (const auto& [row, value] : revenueRows) {
        AddOptionalView<std::string>(
            prefix + row.first,
            [records, value = value] {
                return records->revenue ? kestrow_debugger::Number(value(*records->revenue))
                                        : std::string();
            },
            {}, block.base + row.second);
    }
    const std::pair<const char*, std::vector<int> KestrowConfig::*> thresholdRows[] = {
        {"EcpmEventThresholds", block.ecpmThresholds},
        {"CumulativeRevenueEventThresholds", block.cumulativeRevenueThresholds}};
    // Places the two lists at offsets 49 and 50, so for the app-open base of 400 they land on 449
    // and 450.
    for (int i = 0; i < 2; ++i) {
        AddOptionalView<std::string>(
            block.settingPrefix + thresholdRows[i].first,
            [field = thresholdRows[i].second] {
                const auto config = Kestrow::Config();
                return config ? kestrow_debugger::Joined((*config).*field) : std::string();
            },
            {}, block.base + 49 + i);
    }
    AddOptionalButton(prefix + "Load", [ad] { ad->Load(); }, block.base + 60);
    AddOptionalButton(
        prefix + "Show",
        [ad] {
            // The rewarded video is shown through its own overload, which takes a callback for a
            // watched and one for an aborted video; here both only log. The tag is read when the
            // button is pressed, not when the page is built.
            if (ad == &Kestrow::RewardedVideo())
                Kestrow::RewardedVideo().Show(
                    [] { Kestrow::Instance().Logger().Info("Rewarded Video watched"); },
                    [] { Kestrow::Instance().Logger().Info("Rewarded Video aborted"); },
                    TestTag());
            else
                ad->Show(TestTag());
        },
        block.base + 61);
}

} // namespace services
