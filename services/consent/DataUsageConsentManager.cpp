/*
 * Starts the consent module, picks the prompt the player sees, and answers consent questions
 * afterwards. `Initialize` waits for the privacy policy; then the registered service or the
 * default flow leads to `FinishInitialization`, which reports the result. If the service gives no
 * area, the default flow requests the region from a web endpoint without waiting for the answer.
 * Service updates are stored, parsed into the shared state and then announced through
 * `ConsentUpdated`. A service must be registered before `InitializeService` runs, or the default
 * flow is taken.
 */
#include "services/consent/DataUsageConsentManager.h"

#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/object/TypeNames.h"
#include "engine/scene/StartupHooks.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/web/WebRequests.h"
#include "framework/core/DeviceClock.h"
#include "framework/core/StaticState.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "framework/runtime/TimeoutManager.h"
#include "framework/vaultra/Vaultra.h"
#include "services/consent/AdditionalConsentString.h"
#include "services/consent/ConsentPromptViewBase.h"
#include "services/consent/GeoLocationAnswer.h"
#include "services/consent/IDataUsageConsentService.h"
#include "services/consent/TcfDecoder.h"
#include "services/localization/Lingwa.h"
#include "services/privacy/PrivacyPolicy.h"

#include <algorithm>

namespace services {

namespace DataUsageConsentManagerState {

/// The module's process-wide values.
struct Values {
    // Not owned: the registered service must stay alive for as long as this pointer is set.
    IDataUsageConsentService* service = nullptr;
    std::shared_ptr<framework::Vaultra> store;
    // Empty until the first successful decode; a failed decode keeps the earlier record. `atpMap`
    // works the same way.
    std::optional<TcfRecord> tcfMap;
    std::optional<std::vector<std::uint64_t>> atpMap;
    // Zero means not subscribed yet, which `InitializeService` checks before it subscribes.
    framework::SubscriptionToken serviceConsentUpdated = 0;
    Area currentArea = Area::Safe;
    // Read by `FinishInitialization` to choose the result, so it counts only if it is set by then.
    bool geoLocationFetchingFailed = false;
    /// Set while a region request waits for its answer; a late answer finds it cleared.
    bool awaitingGeoLocation = false;
};

/// The module's process-wide state, forgotten between test engines.
struct Statics : Values {
    framework::ConcurrentEvent<> consentUpdated;
};

Statics& State() {
    static auto* statics = [] {
        // Never deleted, so the state stays valid for callbacks that run late, and its address
        // never changes.
        auto* made = new Statics();
        framework::StaticState::Register([made] {
            made->consentUpdated.Clear();
            // Only the `Values` part is replaced by a fresh one; the event sits outside it and is
            // cleared separately. A new plain value belongs in `Values`, or it would survive the
            // reset.
            static_cast<Values&>(*made) = {};
        });
        return made;
    }();
    return *statics;
}

/// The module's encrypted store, opened at its first use; never saved.
framework::Vaultra& Store() {
    auto& state = State();
    if (!state.store) state.store = framework::Vaultra::Preferences(DataUsageConsentManager::kStoreId, {}, false);
    return *state.store;
}

// Items "1" and "22" give "1, 22", and an empty list gives `none`. The separator depends on the
// text so far, so empty items at the front leave no comma.
std::string Join(const std::vector<std::string>& items, const std::string& none) {
    if (items.empty()) return none;
    std::string joined;
    for (const auto& item : items) joined += (joined.empty() ? "" : ", ") + item;
    return joined;
}

} // namespace DataUsageConsentManagerState

namespace state = DataUsageConsentManagerState;

const framework::ILog& DataUsageConsentManager::Log() {
    return Instance().Logger();
}

IDataUsageConsentService* DataUsageConsentManager::Service() {
    return state::State().service;
}

void DataUsageConsentManager::RegisterService(IDataUsageConsentService& service) {
    auto& stored = state::State().service;
    // The first registration wins. A later service is ignored, and the log line then names the one
    // that was kept.
    if (!stored) stored = &service;
    Log().Debug("Registering Service: " + engine::ReadableTypeName(typeid(*stored)));
}

UserResponse DataUsageConsentManager::StoredUserConsent() {
    return static_cast<UserResponse>(engine::StoredPreferences::GetInt(kUserConsentKey, 0));
}

UserResponse DataUsageConsentManager::UserConsent() {
    return StoredUserConsent();
}

void DataUsageConsentManager::SetUserConsent(UserResponse response) {
    engine::StoredPreferences::SetInt(kUserConsentKey, static_cast<int>(response));
    Log().InfoFormat("Setting user consent as {0}", {ToString(response)});
}

void DataUsageConsentManager::ShowBasicConsentForm() {
    if (auto* service = Service()) service->ShowBasicConsentForm();
}

void DataUsageConsentManager::ShowAdvancedConsentForm() {
    if (auto* service = Service()) service->ShowAdvancedConsentForm();
}

// Without a service the handler is dropped and the token is 0, so subscribe only after the service
// has been registered.
framework::SubscriptionToken
DataUsageConsentManager::AddBasicConsentFormClosed(std::function<void()> handler) {
    auto* service = Service();
    return service ? service->BasicConsentFormClosed().Subscribe(std::move(handler)) : 0;
}

void DataUsageConsentManager::RemoveBasicConsentFormClosed(framework::SubscriptionToken token) {
    if (auto* service = Service()) service->BasicConsentFormClosed().Unsubscribe(token);
}

framework::SubscriptionToken
DataUsageConsentManager::AddAdvancedConsentFormClosed(std::function<void()> handler) {
    auto* service = Service();
    return service ? service->AdvancedConsentFormClosed().Subscribe(std::move(handler)) : 0;
}

void DataUsageConsentManager::RemoveAdvancedConsentFormClosed(framework::SubscriptionToken token) {
    if (auto* service = Service()) service->AdvancedConsentFormClosed().Unsubscribe(token);
}

// False also means that no service is registered, and the `GetConsent` overloads then answer Yes.
bool DataUsageConsentManager::IsConsentRequiredInThisLocationFromCmp() {
    auto* service = Service();
    return service && service->IsConsentRequiredInThisLocation();
}

bool DataUsageConsentManager::ShouldCollectConsentFromCmp() {
    auto* service = Service();
    return service && service->ShouldCollectConsent();
}

// No value means no service; whatever the service itself answers is passed on unchanged.
std::optional<std::string> DataUsageConsentManager::CountryCode() {
    auto* service = Service();
    return service ? std::optional(service->CountryCode()) : std::nullopt;
}

std::optional<std::string> DataUsageConsentManager::RegionCode() {
    auto* service = Service();
    return service ? std::optional(service->RegionCode()) : std::nullopt;
}

// The service's area takes precedence. The module's own value is Safe until a region answer
// arrives, and Safe again after a failed request.
Area DataUsageConsentManager::CurrentArea() {
    if (auto* service = Service())
        if (const auto area = service->CurrentArea()) return *area;
    return state::State().currentArea;
}

bool DataUsageConsentManager::GeoLocationFetchingFailed() {
    return state::State().geoLocationFetchingFailed;
}

UserResponse DataUsageConsentManager::GetConsent(const std::string& templateID) {
    const auto& log = Log();
    if (!IsConsentRequiredInThisLocationFromCmp()) {
        log.Debug("Consent not required in this location from CMP. Returning Yes for " +
                  templateID);
        return UserResponse::Yes;
    }
    // No null check is needed: the test above is true only when a service exists. The map comes
    // straight from the service here, whereas `ConsentMap()` reads the stored copy.
    const auto map = Service()->ConsentMap();
    if (!map) {
        log.Warn("ConsentMap is null. Returning Unknown");
        return UserResponse::Unknown;
    }
    if (const auto entry = map->find(templateID); entry != map->end()) {
        log.DebugFormat("Consent for {0} is {1}", {templateID, entry->second});
        return entry->second ? UserResponse::Yes : UserResponse::No;
    }
    log.Warn("Consent for " + templateID + " is not found in ConsentMap. Returning Unknown");
    return UserResponse::Unknown;
}

UserResponse DataUsageConsentManager::GetConsent(int vendorID, const std::vector<int>& purposeIDs) {
    const auto& log = Log();
    std::vector<std::string> purposeTexts;
    for (const int purpose : purposeIDs) purposeTexts.push_back(std::to_string(purpose));
    const auto purposes = state::Join(purposeTexts, "");
    const auto vendor = std::to_string(vendorID);
    if (!IsConsentRequiredInThisLocationFromCmp()) {
        log.DebugFormat("Consent is not required in this location from CMP. Returning Yes for "
                        "vendor {0} and purposes {1}",
                        {vendor, purposes});
        return UserResponse::Yes;
    }
    const auto& tcf = TcfMap();
    if (!tcf) {
        log.WarnFormat("TcfMap is null. Returning Unknown for vendor {0} and purposes {1}",
                       {vendor, purposes});
        return UserResponse::Unknown;
    }
    const bool consents = tcf->VendorConsents.contains(vendorID);
    const bool interests = tcf->VendorLegitimateInterests.contains(vendorID);
    // The vendor must be in at least one list before purposes matter, so an unlisted vendor gets
    // No even for an empty purpose list.
    if (!consents && !interests) {
        log.WarnFormat("Vendor {0} isn't in the vendor consents list or vendor legitimate "
                       "interests list. Returning No for vendor {1} and purposes {2}",
                       {vendor, vendor, purposes});
        return UserResponse::No;
    }
    // Every purpose must be covered, though each may be covered on a different basis. With a
    // consented vendor, purposes 1 and 3, and only 1 in `PurposeConsents`, the loop grants 1,
    // fails on 3 and returns No. An empty purpose list never enters the loop and also gives No.
    bool granted = false;
    for (const int purpose : purposeIDs) {
        const auto id = std::to_string(purpose);
        // A purpose consent counts only if the vendor has consent too; the legitimate interest
        // lists are paired in the same way, so the two bases never mix for one purpose.
        if (consents && tcf->PurposeConsents.contains(purpose)) {
            log.DebugFormat("Vendor {0} has consent for purpose id {1}", {vendor, id});
            granted = true;
        } else if (interests && tcf->PurposeLegitimateInterests.contains(purpose)) {
            log.DebugFormat("Vendor {0} has legitimate interest for purpose id {1}", {vendor, id});
            granted = true;
        } else {
            log.WarnFormat("Vendor {0} doesn't have consent or legitimate interest for purpose id {1}",
                           {vendor, id});
            granted = false;
            break;
        }
    }
    log.DebugFormat("Returning {0} for vendor {1} and purposes {2}",
                    {granted, vendor, purposes});
    return granted ? UserResponse::Yes : UserResponse::No;
}

UserResponse DataUsageConsentManager::GetConsent(std::uint64_t providerID) {
    const auto& log = Log();
    const auto id = std::to_string(providerID);
    if (!IsConsentRequiredInThisLocationFromCmp()) {
        log.DebugFormat("Consent is not required in this location from CMP. Returning Yes for "
                        "Google ATP ID: {0}.",
                        {id});
        return UserResponse::Yes;
    }
    // Unknown means that no AC string has been parsed yet; once one has, an id absent from the
    // list is a No.
    const auto& atp = AtpMap();
    if (!atp) {
        log.WarnFormat("AtpMap is null. Returning Unknown for Google ATP {0}", {id});
        return UserResponse::Unknown;
    }
    const auto response = std::find(atp->begin(), atp->end(), providerID) != atp->end()
                              ? UserResponse::Yes
                              : UserResponse::No;
    log.DebugFormat("Consent for Google ATP ID: {0} is {1}", {id, ToString(response)});
    return response;
}

// This is the copy taken at the last service update that carried a map, and it is empty before the
// first one.
std::map<std::string, bool> DataUsageConsentManager::ConsentMap() {
    return state::Store().Get<std::map<std::string, bool>>("ConsentMap", {});
}

std::string DataUsageConsentManager::TcString() {
    return state::Store().Get<std::string>("TcString", "");
}

std::string DataUsageConsentManager::AcString() {
    return state::Store().Get<std::string>("AcString", "");
}

// Refers to the live state, so the content changes with the next decode; copy it to keep a fixed
// view.
const std::optional<TcfRecord>& DataUsageConsentManager::TcfMap() {
    return state::State().tcfMap;
}

const std::optional<std::vector<std::uint64_t>>& DataUsageConsentManager::AtpMap() {
    return state::State().atpMap;
}

framework::ConcurrentEvent<>& DataUsageConsentManager::ConsentUpdated() {
    return state::State().consentUpdated;
}

// The order matters: both parsers read their text back from the store, so it must be written
// first, and listeners are told last so that they find the new strings and parsed lists. A parse
// failure does not stop the update; listeners are still called, with the earlier parsed value in
// place.
void DataUsageConsentManager::ServiceOnConsentUpdated() {
    auto* service = Service();
    if (!service) return;
    auto& store = state::Store();
    store.Set("TcString", service->TCString());
    store.Set("AcString", service->ACString());
    // A missing map leaves the stored copy as it was.
    if (auto map = service->ConsentMap()) store.Set("ConsentMap", *map);
    ParseTcString();
    ParseAcString();
    Log().Debug("TCString: " + TcString());
    Log().Debug("ACString: " + AcString());
    auto& updated = ConsentUpdated();
    if (!updated.Empty()) updated.Raise();
}

void DataUsageConsentManager::ParseTcString() {
    const auto text = TcString();
    if (text.empty()) {
        Log().Error("TCString is null or empty");
        return;
    }
    auto decoded = TcfDecoder().Decode(text);
    if (!decoded.Record) {
        // The earlier decode stays; the update goes on with the AC string.
        Log().Error("The TC string could not be decoded: " + decoded.Error);
        return;
    }
    auto& tcf = state::State().tcfMap;
    // Replaced only after a successful decode, so readers never see a half-filled record.
    tcf = std::move(decoded.Record);
    Log().Debug(tcf->ToJson().dump(2));
}

void DataUsageConsentManager::ParseAcString() {
    const auto text = AcString();
    if (text.empty()) {
        Log().Error("ACString is null or empty");
        return;
    }
    auto parsed = AdditionalConsentString::Parse(text);
    if (!parsed) {
        Log().Error("The AC string is not in the expected format.");
        return;
    }
    // Only the numeric ids, without duplicates, are kept for `GetConsent`; the lists as written go
    // to the log and are then dropped.
    state::State().atpMap = parsed->AtpIds;
    Log().Debug("Specification Version: " + parsed->Version);
    Log().Debug("User-Consented ATP IDs: " + state::Join(parsed->ConsentedIds, "None"));
    Log().Debug("Disclosed ATP IDs: " + state::Join(parsed->DisclosedIds, "None"));
}

void DataUsageConsentManager::Initialize(SetResult setResult) {
    // Kept before anything else, so that `FinishInitialization` finds it even if the steps below
    // run straight through.
    _initResult = std::move(setResult);
    if (auto lingwa = Lingwa::Instance()) lingwa->Initialize();
    auto& privacy = PrivacyPolicy::Instance();
    if (!privacy.Ready())
        logger_->Warn("PrivacyPolicy is required for DataUsageConsentManager. Will continue after "
                      "PrivacyPolicy initialization");
    // The result of the privacy module is not looked at: the consent flow goes on whether it
    // started well or failed.
    privacy.WhenReady([this](framework::InitializationResult) { ContinueInitialization(); });
}

void DataUsageConsentManager::ContinueInitialization() {
    logger_->InfoFormat("User Response: {0}", {ToString(StoredUserConsent())});
    InitializeService();
}

void DataUsageConsentManager::InitializeService() {
    auto* service = Service();
    if (!service) {
        logger_->Warn("No service registered. Continuing with default consent flow...");
        DefaultConsentFlow();
        return;
    }
    logger_->Debug("Initializing Service: " + engine::ReadableTypeName(typeid(*service)));
    auto& subscription = state::State().serviceConsentUpdated;
    // The check keeps a repeated start from subscribing twice, which would process each update
    // twice. Subscribing comes before `Initialize()` so that an update raised during the service's
    // start is not missed.
    if (subscription == 0)
        subscription = service->ConsentUpdated().Subscribe([] { ServiceOnConsentUpdated(); });
    service->Initialize();
    service->WhenReady([this](framework::InitializationResult result) { OnServiceReady(result); });
}

void DataUsageConsentManager::OnServiceReady(framework::InitializationResult result) {
    // A failed service does not fail the module. The TC string still in the store is decoded, if
    // there is one, and the default prompt takes over.
    if (result != framework::InitializationResult::Initialized) {
        logger_->Warn("Service failed to initialize. Continuing with default consent flow...");
        ParseTcString();
        DefaultConsentFlow();
        return;
    }
    logger_->DebugFormat("Consent required from CMP: {0}",
                         {ShouldCollectConsentFromCmp()});
    logger_->DebugFormat("Consent collected from CMP: {0}",
                         {IsConsentRequiredInThisLocationFromCmp()});
    // The service's form comes first, even if an answer is already stored. Otherwise a stored
    // answer ends the start at once, and only an unknown one opens the default popup.
    if (ShouldCollectConsentFromCmp()) {
        logger_->Debug("Consent required from CMP. Starting CMP Consent Flow...");
        CmpConsentFlow();
    } else if (const auto consent = StoredUserConsent(); consent != UserResponse::Unknown) {
        logger_->Debug("UserConsent is already given: " + ToString(consent) +
                       ". Finishing initialization...");
        FinishInitialization();
    } else {
        logger_->Debug("Consent not required from CMP and UserConsent is unknown. Starting "
                       "Default Consent Flow...");
        DefaultConsentFlow();
    }
}

// Reached only when the service asks for consent, so `Service()` is not null here.
void DataUsageConsentManager::CmpConsentFlow() {
    logger_->Debug("CMP Consent Flow started");
    logger_->Debug("Showing Basic Consent Form...");
    const auto start = framework::DeviceClock::UtcNow();
    auto& closed = Service()->BasicConsentFormClosed();
    // Subscribed before the form is shown, so that a form that closes at once still finishes the
    // start.
    closed.SubscribeOnce([] { return true; }, [this, start] {
        const double seconds =
            framework::DeviceClock::SecondsBetween(start, framework::DeviceClock::UtcNow());
        // Added up rather than set, so the total covers each prompt that was shown.
        userResponseDuration_ += seconds;
        logger_->DebugFormat("Basic Consent Form closed. Duration: {0} seconds", {seconds});
        if (const auto consent = StoredUserConsent(); consent != UserResponse::Unknown) {
            logger_->Debug("Before CMP, UserConsent is already given: " + ToString(consent) +
                           ". Finishing initialization...");
        } else {
            // Yes is stored when the form closes, whatever was chosen in it; the choices
            // themselves arrive through the service's update. An earlier Yes or No is left as it
            // is.
            SetUserConsent(UserResponse::Yes);
            logger_->Debug("ATT is not required. Finishing initialization...");
        }
        FinishInitialization();
    });
    Service()->ShowBasicConsentForm();
}

void DataUsageConsentManager::DefaultConsentFlow() {
    logger_->Debug("Default Consent Flow started");
    auto* service = Service();
    // The service may be absent, or present without an area, as can happen after it failed to
    // start; in both cases the module looks up the region itself.
    if (!service || !service->CurrentArea()) {
        logger_->Debug("Current Area is not determined yet. Fetching GDPR status...");
        // The context must exist before `FetchGeoLocation`, which starts listening on it by the
        // same name.
        if (auto timeouts = framework::TimeoutManager::Instance())
            timeouts->CreateContext(kTimeoutContext, kGeoLocationTimeout);
        FetchGeoLocation();
    }
    // The region answer may still be pending here. With a stored answer the start finishes at
    // once, so a request that fails later sets the flag but no longer changes the reported result.
    if (const auto consent = StoredUserConsent(); consent == UserResponse::Unknown) {
        logger_->Debug("ATT is not required. Opening Default Popup...");
        OpenDefaultPopup([this] { FinishInitialization(); });
    } else {
        logger_->Debug("UserConsent is already given: " + ToString(consent) +
                       ". Finishing initialization...");
        FinishInitialization();
    }
}

void DataUsageConsentManager::OpenDefaultPopup(std::function<void()> onDismissed) {
    logger_->Debug("Opening Default Popup...");
    // The popup is created on the main thread, so this method returns before it exists and the
    // caller is told only through `onDismissed`.
    framework::MainThreadDispatcher::Instance()->Enqueue([this, onDismissed] {
        const auto config = Config();
        const auto path = config ? config->DefaultPopupTemplate : std::string();
        auto made = engine::Resources::Instantiate(path);
        auto view = made.root ? made.root->GetComponent<ConsentPromptViewBase>() : nullptr;
        if (!view) {
            // Without a prompt nothing could ever dismiss it: finish with what is known.
            logger_->Error("The default popup '" + path + "' could not be created with a " +
                           "ConsentPromptViewBase on its root.");
            // The template may have been created but lack the prompt component; it is removed so
            // that a popup nobody can close does not stay on screen.
            if (made.root) engine::Destroy(made.root);
            onDismissed();
            return;
        }
        view->Initialize();
        const auto start = framework::DeviceClock::UtcNow();
        // The handler holds the root so that it can remove the popup itself. Destroying comes last
        // because the handler is stored in a component on that very root.
        view->OnPromptDismissed = [this, onDismissed, start, root = made.root] {
            const double seconds =
                framework::DeviceClock::SecondsBetween(start, framework::DeviceClock::UtcNow());
            userResponseDuration_ += seconds;
            logger_->InfoFormat("Dismissed at prompt instantiated at {0}. Duration: {1} seconds",
                                {"OpenDefaultPopup", seconds});
            onDismissed();
            engine::Destroy(root);
        };
    });
}

void DataUsageConsentManager::FinishInitialization() {
    // Nothing to report to if the module was never started through `Initialize`.
    if (!_initResult) return;
    _initResult(GeoLocationFetchingFailed() ? framework::InitializationResult::FailedToInitialize
                                            : framework::InitializationResult::Initialized);
}

// Every early exit records a failure right away, so a start that finishes after it reports
// `FailedToInitialize`. Past those exits the outcome arrives through `OnDownloadStringCompleted`
// or `OnTimeout`.
void DataUsageConsentManager::FetchGeoLocation() {
    const auto& log = Log();
    log.Debug("Checking connection...");
    if (framework::InternetConnectionManager::NetworkReachability() ==
        engine::NetworkReachability::NotReachable) {
        EndFetchGdprRoutineWithFailure("No internet");
        return;
    }
    log.Debug("Connected to network!");
    log.Debug("Request geolocation check for EEA");
    const auto config = Config();
    const bool engineLookup =
        config && config->GeoLocationDetectionMethod == GeoLocationDetectionURL::Engine;
    auto address = config ? (engineLookup ? config->EngineGeoLocationAddress
                                          : config->GoogleGeoLocationAddress)
                          : std::string();
    if (address.empty()) {
        EndFetchGdprRoutineWithFailure(std::string("Request error - no address is set for the ") +
                                       (engineLookup ? "Engine" : "Google") + " region check");
        return;
    }
    // The slash is added only when missing, so a base address works with or without one and the
    // path is never glued to the host name.
    if (address.back() != '/') address += '/';
    address += engineLookup ? "api/v1/user-lookup" : "getconfig/pubvendors";
    // Set before sending, because the completion handler ignores an answer that finds the flag
    // cleared.
    state::State().awaitingGeoLocation = true;
    engine::WebRequests::Send({.url = address, .maxResponseBytes = kMaxGeoLocationAnswerBytes},
                              &OnDownloadStringCompleted);
    ListenForTimeout(true);
}

void DataUsageConsentManager::OnDownloadStringCompleted(const engine::WebResponse& response) {
    auto& state = state::State();
    // Whichever comes first, answer or timeout, clears the flag and decides the outcome; the other
    // one returns without touching the region.
    if (!state.awaitingGeoLocation) return;
    state.awaitingGeoLocation = false;
    ListenForTimeout(false);
    const auto config = Config();
    // The setting is read again rather than carried over from the request, so it must not change
    // in between, or the answer would be read in the wrong format.
    const auto method = config ? config->GeoLocationDetectionMethod : GeoLocationDetectionURL::Google;
    const char* methodName = method == GeoLocationDetectionURL::Engine ? "Engine" : "Google";
    if (response.status != engine::WebStatus::Success) {
        EndFetchGdprRoutineWithFailure("Request error - " + response.error + " with " + methodName);
        return;
    }
    const auto answer = GeoLocationAnswer::Read(method, response.body);
    // A reply that arrived but names no region counts as a failure, just like a request that never
    // got through.
    if (!answer.Region) {
        EndFetchGdprRoutineWithFailure(answer.Error);
        return;
    }
    const auto& log = Log();
    log.Info("Request Finished (" + response.body + ")");
    switch (*answer.Region) {
    case Area::EuropeEconomicArea: log.Info("Current Area is EEA"); break;
    case Area::California: log.Info("Current Area is California"); break;
    case Area::Safe: log.Info("Current Area is Safe"); break;
    }
    // The switch above only logs; the region takes effect here, and an earlier failure is
    // withdrawn with it.
    state.currentArea = *answer.Region;
    state.geoLocationFetchingFailed = false;
}

void DataUsageConsentManager::OnTimeout() {
    ListenForTimeout(false);
    auto& state = state::State();
    // An answer that has already been handled leaves the flag cleared, so a timeout after it does
    // not overwrite a good region with Safe.
    if (!state.awaitingGeoLocation) return;
    state.awaitingGeoLocation = false;
    EndFetchGdprRoutineWithFailure("request time out");
}

void DataUsageConsentManager::ListenForTimeout(bool listen) {
    auto timeouts = framework::TimeoutManager::Instance();
    if (!timeouts) return;
    // Starting and stopping share this one definition, so both pass the same owner address and
    // name. The state object serves as owner because the callback is static and that address never
    // changes.
    framework::TimeoutCallback callback{&state::State(), "OnTimeout", [] { OnTimeout(); }};
    if (listen)
        timeouts->StartListeningForTimeout(kTimeoutContext, std::move(callback));
    else
        timeouts->StopListeningForTimeout(kTimeoutContext, callback);
}

void DataUsageConsentManager::EndFetchGdprRoutineWithFailure(const std::string& reason) {
    Log().Error("GDPR fetching failed. Reason: " + reason);
    auto& state = state::State();
    // A failure also discards a region found earlier, so `CurrentArea()` answers Safe unless the
    // service supplies an area.
    state.currentArea = Area::Safe;
    state.geoLocationFetchingFailed = true;
}

void DataUsageConsentManager::RunStartupHook() {
    Module::RunStartupHook();
}

void DataUsageConsentManager::RegisterHooks() {
    // Only hands the function to the engine for the phase after the first scene; nothing of the
    // module starts here.
    engine::StartupHooks::Register(engine::StartupPhase::AfterFirstScene, kLoggerName,
                                   &DataUsageConsentManager::RunStartupHook);
}

} // namespace services
