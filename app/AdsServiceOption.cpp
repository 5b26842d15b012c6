/*
 * Matches a mediation service's name against the two known ones and registers the start-up hook
 * that belongs to it. ParseCommandLine runs Check on the name it is given, so a mistyped name is
 * refused while the arguments are read.
 */
#include "app/AdsServiceOption.h"

#include "engine/scene/StartupHooks.h"
#include "services/ads/applovin/ApplovinMediationService.h"
#include "services/ads/dummy/DummyMediationService.h"

namespace app {

// An empty answer means the name is known. The comparison is exact, so "AppLovin" is refused.
std::optional<std::string> AdsServiceOption::Check(const std::string& name) {
    if (name == kSimulated || name == kApplovin) return std::nullopt;
    return "--ads-service knows only '" + std::string(kApplovin) + "' and '" +
           std::string(kSimulated) + "', not '" + name + "'";
}

void AdsServiceOption::RegisterHooks(const std::string& name) {
    if (name == kApplovin) {
        engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene,
                                       services::ApplovinMediationService::kLoggerName,
                                       &services::ApplovinMediationService::Inject);
        return;
    }
    // Any other name registers nothing and reports nothing here; Check is what gives the error
    // text.
    if (name != kSimulated) return;
    engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene,
                                   services::DummyMediationService::kLoggerName, [] {
                                       services::DummyMediationService::Instance()
                                           .RegisterToModule();
                                   });
}

} // namespace app
