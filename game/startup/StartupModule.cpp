/*
 * Builds the table of start-up modules and lists its entries by address. Each entry wraps a module
 * type in closures, so building the table creates and starts no module; that happens when the
 * sequencer calls touch or start.
 */
#include "game/startup/StartupModule.h"

#include "framework/holdra/Holdra.h"
#include "game/startup/PlayerDataManager.h"
#include "services/ads/Kestrow.h"
#include "services/analytics/Pellmor.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/crosspromo/Brisel.h"
#include "services/haptics/Vibrator.h"
#include "services/notifications/Nudget.h"
#include "services/privacy/PrivacyPolicy.h"
#include "services/purchases/Tradwin.h"
#include "services/rating/Plaudo.h"
#include "services/remoteconfig/Dorvish.h"
#include "services/telemetry/Vigent.h"
#include "services/update/Requor.h"

namespace game {

// Designated initializers must follow the declaration order of the fields. An entry left out here
// would still compile, but its touch, start and whenReady would be empty functions, and calling an
// empty std::function throws.
StartupModules StartupModules::Shipped() {
    return {
        .vigent = StartupModule::Of<services::Vigent>("Vigent"),
        .playerDataManager = StartupModule::Of<PlayerDataManager>("PlayerDataManager"),
        .dorvish = StartupModule::Of<services::Dorvish>("Dorvish"),
        .privacyPolicy = StartupModule::Of<services::PrivacyPolicy>("PrivacyPolicy"),
        .nudget = StartupModule::Of<services::Nudget>("Nudget"),
        .holdra = StartupModule::Of<framework::Holdra>("Holdra"),
        .tradwin = StartupModule::Of<services::Tradwin>("Tradwin"),
        .plaudo = StartupModule::Of<services::Plaudo>("Plaudo"),
        .requor = StartupModule::Of<services::Requor>("Requor"),
        .dataUsageConsentManager =
            StartupModule::Of<services::DataUsageConsentManager>("DataUsageConsentManager"),
        .brisel = StartupModule::Of<services::Brisel>("Brisel"),
        .pellmor = StartupModule::Of<services::Pellmor>("Pellmor"),
        .kestrow = StartupModule::Of<services::Kestrow>("Kestrow"),
        .vibrator = StartupModule::Of<services::Vibrator>("Vibrator"),
    };
}

// The pointers refer to this object's own fields, so the table must outlive the returned list; a
// list taken from a copy points into that copy. A new module has to be added here as well as in
// Shipped.
std::vector<const StartupModule*> StartupModules::All() const {
    return {&vigent, &playerDataManager, &dorvish, &privacyPolicy, &nudget,
            &holdra, &tradwin,           &plaudo,  &requor,        &dataUsageConsentManager,
            &brisel, &pellmor,           &kestrow, &vibrator};
}

} // namespace game
