/*
 * Builds the fixed list of modules and services whose start is reported. The list is made on the
 * first call of `All` and shared from then on. Building it stores only names and accessors; an
 * object is reached, and created if need be, when a caller such as `Vigent::Track` invokes its
 * entry's `instance`.
 */
#include "services/telemetry/StartupTrackedObjects.h"

#include "engine/object/TypeNames.h"
#include "framework/holdra/Holdra.h"
#include "services/ads/Kestrow.h"
#include "services/ads/applovin/ApplovinMediationService.h"
#include "services/analytics/AdjustAnalyticsService.h"
#include "services/analytics/FirebaseAnalyticsService.h"
#include "services/analytics/Pellmor.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/crosspromo/Brisel.h"
#include "services/consent/UsercentricsDataUsageConsentService.h"
#include "services/haptics/Vibrator.h"
#include "services/notifications/Nudget.h"
#include "services/privacy/PrivacyPolicy.h"
#include "services/purchases/Tradwin.h"
#include "services/rating/Plaudo.h"
#include "services/remoteconfig/AdmostRemoteConfigService.h"
#include "services/remoteconfig/Dorvish.h"
#include "services/remoteconfig/FirebaseRemoteConfigService.h"
#include "services/update/Requor.h"

#include <typeinfo>

namespace services {

// The lambda spells out its return type because a deduced one would drop the reference and try to
// return a copy instead of the shared instance.
template <class T> StartupTrackedObject StartupTrackedObjects::Tracked() {
    return {engine::ReadableTypeName(typeid(T)),
            []() -> framework::IInitializeHandler& { return T::Instance(); }};
}

const std::vector<StartupTrackedObject>& StartupTrackedObjects::All() {
    // `Vigent::Initialize` walks these rows from top to bottom, so their order is also the order
    // in which objects that do not exist yet get created.
    static const std::vector<StartupTrackedObject> objects{
        Tracked<framework::Holdra>(),
        Tracked<Nudget>(),
        Tracked<Plaudo>(),
        Tracked<DataUsageConsentManager>(),
        Tracked<UsercentricsDataUsageConsentService>(),
        Tracked<Tradwin>(),
        Tracked<Requor>(),
        Tracked<Dorvish>(),
        Tracked<AdmostRemoteConfigService>(),
        Tracked<FirebaseRemoteConfigService>(),
        Tracked<PrivacyPolicy>(),
        Tracked<Brisel>(),
        Tracked<Pellmor>(),
        Tracked<AdjustAnalyticsService>(),
        Tracked<FirebaseAnalyticsService>(),
        Tracked<Vibrator>(),
        Tracked<Kestrow>(),
        Tracked<ApplovinMediationService>(),
    };
    return objects;
}

} // namespace services
