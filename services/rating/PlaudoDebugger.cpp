/*
 * Fills the debug page with the stored don't-ask-again value, a button that sends a real request
 * and two views of the settings. The rows hand over callbacks that read through the module, not
 * values copied while the page is built.
 */
#include "services/rating/PlaudoDebugger.h"

#include "services/rating/Plaudo.h"

namespace services {

void PlaudoDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    AddRequiredView<bool>("DontAskAgain", [] { return Plaudo::DontAskAgain(); }, {}, 0);
}

void PlaudoDebugger::InitializeOptionalParameters() {
    AddOptionalButton(
        "RequestJudgement",
        [] {
            Plaudo::RequestJudgement([] { Plaudo::Instance().Logger().Debug("Judgement Dismissed"); });
        },
        0);
    AddOptionalView<bool>(
        "UseBiasedRequest",
        [] {
            auto config = ModuleConfig();
            return config && config->UseBiasedRequestAndroid;
        },
        {}, 0);
    AddOptionalView<int>(
        "MinimumStarsRequired",
        [] {
            // Without a config the page shows 0, while the starred prompt then works with the
            // default of 4.
            auto config = ModuleConfig();
            return config ? config->MinimumStarsRequired : 0;
        },
        {}, 0);
}

} // namespace services
