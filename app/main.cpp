#include "app/AdsServiceOption.h"
#include "app/AutoplayOutput.h"
#include "app/AutoplayScenario.h"
#include "app/AutoplayTour.h"
#include "app/CommandLine.h"
#include "app/FreshDataFolder.h"
#include "app/RemoteConfigFile.h"
#include "app/ScenarioFile.h"
#include "app/SimulatedDevice.h"
#include "app/StartupTrace.h"
#include "app/Timeline.h"
#include "engine/Engine.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/WallClock.h"
#include "framework/clock/DateTimeUtility.h"
#include "framework/holdra/Holdra.h"
#include "framework/runtime/RuntimeStartup.h"
#include "game/autoplay/Autoplayer.h"
#include "game/autoplay/ConsentPopupAutoplay.h"
#include "game/autoplay/TourVisit.h"
#include "game/core/GameManager.h"
#include "game/core/GameScene.h"
#include "game/core/ui/UIManager.h"
#include "game/startup/BootScene.h"
#include "game/startup/StudioBootScene.h"
#include "sdk/adjust/AdjustDeviceId.h"
#include "sdk/remote/RemoteValues.h"
#include "services/ads/Kestrow.h"
#include "services/analytics/AdjustAnalyticsService.h"
#include "services/analytics/AdmostAnalyticsService.h"
#include "services/analytics/FirebaseAnalyticsService.h"
#include "services/analytics/NullEngineAnalyticsService.h"
#include "services/analytics/NullFacebookAnalyticsService.h"
#include "services/analytics/NullGameAnalyticsService.h"
#include "services/analytics/Pellmor.h"
#include "services/bridges/TWAdmostBridge.h"
#include "services/bridges/TWEngineServicesBridge.h"
#include "services/bridges/TWFirebaseBridge.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/consent/UsercentricsDataUsageConsentService.h"
#include "services/crosspromo/Brisel.h"
#include "services/haptics/Vibrator.h"
#include "services/localization/Lingwa.h"
#include "services/notifications/Nudget.h"
#include "services/privacy/PrivacyPolicy.h"
#include "services/purchases/StorePurchasingService.h"
#include "services/purchases/Tradwin.h"
#include "services/rating/Plaudo.h"
#include "services/remoteconfig/AdmostRemoteConfigService.h"
#include "services/remoteconfig/Dorvish.h"
#include "services/remoteconfig/FirebaseRemoteConfigService.h"
#include "services/telemetry/Vigent.h"
#include "services/update/Requor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

/// Seconds the boot may take before the app gives up on the game scene (a module that never
/// reports, such as a forced update, holds it).
constexpr float kBootLimitSeconds = 60.f;

/// Steps on the wall clock for `seconds`, or until `done` holds when given.
void RunOnRealClock(engine::Engine& engine, double seconds,
                    const std::function<bool()>& done = {}) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    auto last = start;
    while (!engine.HasQuit() && !(done && done()) &&
           std::chrono::duration<double>(clock::now() - start).count() < seconds) {
        int rate = engine::Application::TargetFrameRate() > 0
                       ? engine::Application::TargetFrameRate()
                       : 60;
        auto frame = std::chrono::duration<double>(1.0 / rate);
        std::this_thread::sleep_until(last + std::chrono::duration_cast<clock::duration>(frame));
        auto now = clock::now();
        engine.Step(static_cast<float>(std::chrono::duration<double>(now - last).count()));
        last = now;
    }
}

/// Plays `names` by their hints, then what `then` plays (when given), tells the timeline and
/// the closing line to `output`, writes the report; the exit status: 0 when every level passed.
int RunAutoplay(const app::CommandLine& options, const std::vector<std::string>& names,
                const decltype(game::TourVisit::then)& then, app::AutoplayOutput& output) {
    game::Autoplayer player({.narrate = [&output](const std::string& line) { output.Line(line); }});
    int played = 0;
    int total = static_cast<int>(names.size());
    const auto print = [&](const game::AutoplayLevelReport& report) {
        char delay[32] = "none";
        if (report.delay) std::snprintf(delay, sizeof delay, "%g s", *report.delay);
        char line[512];
        std::snprintf(line, sizeof line, "%s %s: %d completion(s), delay %s, %.2f s, %.1f ms",
                      report.Passed() ? "PASS" : "FAIL", report.asset.c_str(), report.completions,
                      delay, report.simSeconds, report.cpuMs);
        output.Line(line + (report.error ? " -- " + *report.error : std::string()));
        output.Progress(++played, total);
    };
    output.Progress(played, total);
    auto reports = player.Play(names, print);
    if (then) {
        // How many levels it plays is known once they are open.
        total = 0;
        const auto more = then(player, print);
        reports.insert(reports.end(), more.begin(), more.end());
    }
    output.EndProgress();
    if (!options.reportFile.empty()) {
        if (auto error = game::WriteAutoplayReport(options.reportFile, reports)) {
            std::fprintf(stderr, "quimbly: --report: %s\n", error->c_str());
            return 2;
        }
    }
    output.Line(game::AutoplaySummary(reports));
    const bool allPassed = std::all_of(reports.begin(), reports.end(),
                                       [](const auto& report) { return report.Passed(); });
    return allPassed ? 0 : 1;
}

/// Ends a visit in the boot (its failure, or a boot held by design) with its report and
/// closing line; the exit status: 0 when it passed.
int EndVisitAtBoot(const app::CommandLine& options, const std::optional<std::string>& failure,
                   app::AutoplayOutput& output) {
    std::vector<game::AutoplayLevelReport> reports;
    if (failure) {
        output.Line("visit " + options.visit + " failed in the boot: " + *failure);
        game::AutoplayLevelReport report;
        report.error = failure;
        reports.push_back(report);
    }
    if (!options.reportFile.empty()) {
        if (auto error = game::WriteAutoplayReport(options.reportFile, reports)) {
            std::fprintf(stderr, "quimbly: --report: %s\n", error->c_str());
            return 2;
        }
    }
    output.Line(game::AutoplaySummary(reports));
    return failure ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    app::CommandLine options;
    if (auto error = app::ParseCommandLine({argv + 1, argv + argc}, options)) {
        std::fprintf(stderr, "quimbly: %s\n%s", error->c_str(), app::UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    // Autoplay's own output takes the log over before anything logs.
    std::optional<app::AutoplayOutput> output;
    if (options.autoplay) {
        output.emplace(options.verbose, options.logFile);
        if (output->Error()) {
            std::fprintf(stderr, "quimbly: --log: %s\n", output->Error()->c_str());
            return 2;
        }
        output->Attach();
    }

    if (options.tour) {
        std::optional<app::FreshDataFolder> tourData;
        std::filesystem::path folder = options.dataDirectory;
        if (folder.empty()) {
            tourData.emplace();
            if (tourData->Error()) {
                std::fprintf(stderr, "quimbly: autoplay: %s\n", tourData->Error()->c_str());
                return 2;
            }
            folder = tourData->Path();
        }
        std::error_code error;
        const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) {
            std::fprintf(stderr, "quimbly: --tour: cannot find its own program: %s\n",
                         error.message().c_str());
            return 2;
        }
        return app::AutoplayTour(self, folder, options.reportFile).Run(*output);
    }
    const game::TourVisit* visit = nullptr;
    if (!options.visit.empty()) {
        visit = game::TourVisit::Find(options.visit);
        if (!visit) {
            std::string names;
            for (const auto& each : game::TourVisit::All()) names += " " + each.name;
            std::fprintf(stderr, "quimbly: --visit: no visit '%s'; the visits:%s\n",
                         options.visit.c_str(), names.c_str());
            return 2;
        }
    }

    engine::EngineSettings settings;
    settings.clock =
        options.fast || options.autoplay ? engine::ClockMode::Simulated : engine::ClockMode::Real;
    settings.dataDirectory = options.dataDirectory;
    std::optional<app::FreshDataFolder> freshData;
    if (options.autoplay && options.dataDirectory.empty()) {
        freshData.emplace();
        if (freshData->Error()) {
            std::fprintf(stderr, "quimbly: autoplay: %s\n", freshData->Error()->c_str());
            return 2;
        }
        settings.dataDirectory = freshData->Path().string();
    }
    settings.assetsDirectory =
        options.assetsDirectory.empty() ? QUIMBLY_DEFAULT_ASSETS : options.assetsDirectory;
    if (options.deviceStart) engine::WallClock::SetStart(*options.deviceStart);
    engine::Engine engine(settings);
    app::SimulatedDevice::Script();
    if (auto error = app::LoadRemoteValues(options.remoteConfigFile)) {
        std::fprintf(stderr, "quimbly: --remote-config: %s\n", error->c_str());
        return 2;
    }
    const auto scenarioFile =
        visit && !visit->scenario.empty()
            ? (std::filesystem::path(settings.assetsDirectory) / visit->scenario).string()
            : options.scenarioFile;
    if (auto error = app::LoadScenario(scenarioFile)) {
        std::fprintf(stderr, "quimbly: --scenario: %s\n", error->c_str());
        return 2;
    }
    std::vector<std::string> autoplayLevels = options.levels;
    decltype(game::TourVisit::then) then;
    if (options.chapter > 0) {
        then = [chapter = options.chapter](game::Autoplayer& player,
                                           const game::TourVisit::LevelSink& onLevel) {
            return player.PlayChapter(chapter, onLevel);
        };
    }
    if (visit) {
        auto values = sdk::RemoteValues::All();
        values.update(visit->remoteValues);
        sdk::RemoteValues::Set(values);
        autoplayLevels = visit->Order();
        then = visit->then;
    }
    if (options.autoplay) {
        if (options.allLevels) autoplayLevels = game::Autoplayer::ShippedLevelNames();
        game::Autoplayer::ServeLevelOrder(visit ? visit->Served() : autoplayLevels);
        app::AutoplayScenario::Apply();
    }
    framework::RuntimeStartup::RegisterHooks();
    framework::DateTimeUtility::RegisterHooks();
    if (settings.clock == engine::ClockMode::Simulated)
        framework::DateTimeUtility::AnswerFromDeviceClock(true);
    framework::Holdra::RegisterHooks();
    services::PrivacyPolicy::RegisterHooks();
    services::Nudget::RegisterHooks();
    services::Lingwa::RegisterHooks();
    services::DataUsageConsentManager::RegisterHooks();
    services::UsercentricsDataUsageConsentService::RegisterHooks();
    services::TWFirebaseBridge::RegisterHooks();
    services::TWAdmostBridge::RegisterHooks();
    services::TWEngineServicesBridge::RegisterHooks();
    services::Vigent::RegisterHooks();
    services::Dorvish::RegisterHooks();
    services::Plaudo::RegisterHooks();
    services::Requor::RegisterHooks();
    services::Brisel::RegisterHooks();
    services::Vibrator::RegisterHooks();
    services::FirebaseRemoteConfigService::RegisterHooks(services::TWFirebaseBridge::Instance());
    services::AdmostRemoteConfigService::RegisterHooks(services::TWAdmostBridge::Instance());
    services::Pellmor::RegisterHooks();
    services::AdjustAnalyticsService::RegisterHooks();
    services::FirebaseAnalyticsService::RegisterHooks(services::TWFirebaseBridge::Instance(),
                                                      sdk::AdjustDeviceId::GetAdid);
    services::AdmostAnalyticsService::RegisterHooks(services::TWAdmostBridge::Instance());
    services::NullEngineAnalyticsService::RegisterHooks();
    services::NullGameAnalyticsService::RegisterHooks();
    services::NullFacebookAnalyticsService::RegisterHooks();
    services::Tradwin::RegisterHooks();
    services::StorePurchasingService::RegisterHooks();
    app::AdsServiceOption::RegisterHooks(options.adsService);
    services::Kestrow::RegisterHooks();
    game::RegisterGameScene();
    game::RegisterBootScene();
    app::StartupTrace startupTrace(output
                                       ? [&output](const std::string& line) { output->Line(line); }
                                       : app::StartupTrace::TimelineSink(),
                                   options.traceFile);
    if (startupTrace.Error()) {
        std::fprintf(stderr, "quimbly: --trace: %s\n", startupTrace.Error()->c_str());
        return 2;
    }
    startupTrace.Attach();
    int managersInitialized = 0;
    engine::ScopedSubscription countManagers(game::GameManager::ManagerInitialized(),
                                             [&](const std::string&) { ++managersInitialized; });
    // The start-up sequencer (or the studio's boot component with `--boot init`) activates the
    // game scene once every module has reported.
    if (options.bootThroughInit) {
        game::RegisterStudioBootScene();
        engine.Boot(game::StudioBootScene::kName);
    } else {
        engine.Boot(game::BootScene::kName);
    }
    // A headless run has no one at the screen: its player answers the consent popup, which
    // holds the boot on a fresh install, through the popup's OK button.
    const auto timelineLine = [&output](const std::string& line) {
        if (output) {
            output->Line(line);
        } else {
            std::puts(line.c_str());
        }
    };
    const auto stampedLine = [&timelineLine](const std::string& line) {
        char stamp[24];
        std::snprintf(stamp, sizeof stamp, "[%8.3f] ", engine::Time::Elapsed());
        timelineLine(stamp + line);
    };
    if (visit && visit->atBoot) {
        if (auto failure = visit->atBoot(stampedLine))
            return EndVisitAtBoot(options, *failure, *output);
        if (visit->bootHeld) return EndVisitAtBoot(options, std::nullopt, *output);
    }
    game::ConsentPopupAutoplay consent(stampedLine);
    const auto gameSceneUp = [&consent] {
        consent.Step();
        return static_cast<bool>(game::GameManager::Instance);
    };
    if (settings.clock == engine::ClockMode::Simulated) {
        engine.RunUntil(gameSceneUp, kBootLimitSeconds);
    } else {
        RunOnRealClock(engine, kBootLimitSeconds, gameSceneUp);
    }
    if (auto root = game::GameManager::Instance; root && root->UiManager) {
        timelineLine("quimbly: game scene " + std::string(game::GameScene::kName) + ": " +
                     std::to_string(managersInitialized) +
                     " managers initialised, UI root up with " +
                     std::to_string(root->UiManager->Panels().size()) + " panels");
    } else {
        std::fprintf(stderr, "quimbly: the game scene did not come up\n");
        return 1;
    }

    if (output) return RunAutoplay(options, autoplayLevels, then, *output);

    app::Timeline timeline(stdout);
    timeline.Attach();
    if (options.fast) {
        engine.RunFor(static_cast<float>(options.seconds));
    } else {
        RunOnRealClock(engine, options.seconds);
    }
    std::printf("quimbly: %llu frames, %.2f s of game time\n",
                static_cast<unsigned long long>(engine::Time::FrameCount()),
                engine::Time::Elapsed());
    std::printf("quimbly: %d levels in play, %d completed, %d next-level panels\n",
                timeline.LevelsStarted(), timeline.LevelsCompleted(), timeline.PanelsShown());
    return 0;
}
