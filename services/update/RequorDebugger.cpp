/*
 * Adds the forced-update rows to the debug page: two values and two store buttons. Each lambda
 * asks RequorConfig::Instance() when it is called, so no row holds on to an old settings object.
 */
#include "services/update/RequorDebugger.h"

#include "engine/application/Application.h"
#include "services/update/Requor.h"

#include <limits>

namespace services {

void RequorDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    // Orders count up from the smallest int, which gives these rows offsets 5 and 6; an order
    // below it would overflow.
    constexpr int kFirst = std::numeric_limits<int>::min();
    AddRequiredView<bool>(
        "forceUpdate", [] { return RequorConfig::Instance()->forceUpdate; }, {}, kFirst + 5);
    AddRequiredView<std::string>(
        "minimumVersion", [] { return RequorConfig::Instance()->minimumVersion; }, {},
        kFirst + 6);
}

void RequorDebugger::InitializeOptionalParameters() {
    AddRequiredButton(
        "Open AppStore",
        [] { engine::Application::OpenUrl(RequorConfig::Instance()->appStoreLink); }, 0);
    AddRequiredButton(
        "Open PlayStore",
        [] { engine::Application::OpenUrl(RequorConfig::Instance()->playStoreLink); }, 0);
}

} // namespace services
