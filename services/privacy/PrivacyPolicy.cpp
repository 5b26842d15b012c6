/*
 * Supplies the two legal texts and shows them. Initialize reports at once in the web mode;
 * otherwise it starts FetchText, which sends both requests and writes successful answers into the
 * shared settings. That start ends in one of two ways: FetchText runs through and reports, or
 * OnTimeout stops it and reports the failure, and both ways end the time-out listening. Display
 * calls read the settings at the moment of the call, so they work with built-in and fetched texts
 * alike.
 */
#include "services/privacy/PrivacyPolicy.h"

#include "engine/application/Application.h"
#include "engine/assets/Resources.h"
#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Waits.h"
#include "engine/scene/StartupHooks.h"
#include "engine/web/WebRequests.h"
#include "framework/runtime/Coroutines.h"
#include "framework/runtime/TimeoutManager.h"
#include "services/privacy/PrivacyPolicyView.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace services {

/// One document's request; dropping it cancels the request when no answer came.
struct PrivacyPolicy::Fetch {
    engine::WebRequestHandle request;
    std::optional<engine::WebResponse> response;

    ~Fetch() {
        if (!response) request.Cancel();
    }

    /// None for an address that is empty or only white space.
    static std::shared_ptr<Fetch> Start(const std::string& url) {
        // all_of is true for an empty range, so an empty address needs no test of its own. The
        // parameter is unsigned char because isspace is undefined for negative values.
        if (std::all_of(url.begin(), url.end(),
                        [](unsigned char c) { return std::isspace(c) != 0; }))
            return nullptr;
        auto fetch = std::make_shared<Fetch>();
        // The callback holds the Fetch weakly: a shared pointer would let the pending request keep
        // its own Fetch alive, and the cancelling destructor would not run when the routine drops
        // it.
        fetch->request = engine::WebRequests::Send(
            {.url = url, .maxResponseBytes = kMaxTextBytes},
            [weak = std::weak_ptr<Fetch>(fetch)](const engine::WebResponse& response) {
                if (auto pending = weak.lock()) pending->response = response;
            });
        return fetch;
    }
};

/// What the start-up fetch says of one document.
struct PrivacyPolicy::Document {
    // A member pointer, so one loop in FetchText can write either settings field.
    std::string PrivacyPolicyConfig::*text;
    const char* fetchFailed;
    const char* invalidUrl;
    const char* invalidUrlWithDefault;
};

void PrivacyPolicy::Initialize(SetResult setResult) {
    // Kept as a member because in the in-game mode the result is reported later, from FetchText or
    // from OnTimeout.
    _initResult = std::move(setResult);
    auto config = Config();
    if (config->Mode == RedirectMode::OpenWebpage) {
        logger_->Info("Using Offline mode");
        // No fetch runs in this mode, so an empty text would stay empty; the placeholder is what
        // PrivacyPolicyText then returns.
        if (config->privacyPolicyText.empty())
            config->privacyPolicyText = "WARNING: YOU ARE IN OFFLINE MODE AND\nNO PRIVACY POLICY "
                                        "TEXT FOUND IN CONFIG\nPLEASE ENTER PP TEXT";
        if (config->termsAndConditionsText.empty())
            config->termsAndConditionsText =
                "WARNING: YOU ARE IN OFFLINE MODE AND\nNO TERMS AND "
                "CONDITIONS TEXT FOUND IN CONFIG\nPLEASE ENTER TC TEXT";
        _initResult(framework::InitializationResult::Initialized);
        return;
    }
    // The context has to exist before the routine starts, because FetchText begins by listening on
    // it.
    if (auto timeouts = framework::TimeoutManager::Instance())
        timeouts->CreateContext(kTimeoutContext, config->fetchRequestTimeout);
    _initRoutine = framework::Coroutines::Extensions::Start(FetchText(config));
}

engine::Routine PrivacyPolicy::FetchText(std::shared_ptr<PrivacyPolicyConfig> config) {
    ListenForTimeout(true);
    // Both requests go out while this array is built, before the first wait. With answers after
    // 1.0 and 1.8 seconds the loop ends after about 1.8, inside the default limit of 2.5; one
    // request after the other would take 2.8. The array lives in the routine and owns the fetches.
    const std::array<std::pair<std::shared_ptr<Fetch>, Document>, 2> documents{{
        {Fetch::Start(config->privacyPolicyTextFetchURL.url),
         {&PrivacyPolicyConfig::privacyPolicyText, "Privacy Policy couldn't be fetched",
          "Privacy Policy URL is invalid", "Privacy Policy URL is invalid, using default text"}},
        {Fetch::Start(config->termsAndConditionsTextFetchURL.url),
         {&PrivacyPolicyConfig::termsAndConditionsText, "Terms and conditions couldn't be fetched",
          "Terms and conditions URL is invalid",
          "Terms and conditions URL is invalid, using default text"}},
    }};
    // Answers are taken in array order: terms that arrive first are stored only once the policy's
    // fetch is settled. A blank address or a failed answer is logged and leaves its text as it
    // was, and the loop goes on to the next document.
    for (const auto& [fetch, document] : documents) {
        auto& text = (*config).*document.text;
        if (!fetch) {
            if (text.empty())
                logger_->Error(document.invalidUrl);
            else
                logger_->Warn(document.invalidUrlWithDefault);
            continue;
        }
        const auto arrived = [fetch = fetch] { return fetch->response.has_value(); };
        co_await engine::Until(arrived);
        if (fetch->response->Ok())
            text = fetch->response->body;
        else
            logger_->Error(document.fetchFailed);
    }
    // Listening ends before the result is reported, so a time-out can no longer follow with a
    // second, failing result.
    ListenForTimeout(false);
    _initResult(framework::InitializationResult::Initialized);
}

void PrivacyPolicy::OnTimeout() {
    // The routine is stopped first, so it can neither store another text nor report Initialized
    // after the failure below.
    framework::Coroutines::Extensions::Stop(_initRoutine);
    ListenForTimeout(false);
    // Set before the result goes out, so the reason is already there when the receiver of the
    // result looks for it.
    SetFailureReason(framework::FailureReason::Timeout);
    _initResult(framework::InitializationResult::FailedToInitialize);
}

void PrivacyPolicy::ListenForTimeout(bool listen) {
    auto timeouts = framework::TimeoutManager::Instance();
    if (!timeouts) return;
    // Starting and stopping pass the same owner and name. The lambda is built anew on each call
    // and cannot be compared, so it does not identify the listener.
    framework::TimeoutCallback callback{this, "OnTimeout", [this] { OnTimeout(); }};
    if (listen)
        timeouts->StartListeningForTimeout(kTimeoutContext, std::move(callback));
    else
        timeouts->StopListeningForTimeout(kTimeoutContext, callback);
}

void PrivacyPolicy::DisplayPrivacyPolicy() {
    Display(&PrivacyPolicyConfig::privacyPolicyURL, "Privacy Policy",
            &PrivacyPolicyConfig::privacyPolicyText);
}

void PrivacyPolicy::DisplayTermsAndConditions() {
    Display(&PrivacyPolicyConfig::termsAndConditionsURL, "Terms & Conditions",
            &PrivacyPolicyConfig::termsAndConditionsText);
}

// Both public display calls end here, with member pointers choosing the document. The popup gets
// the text as it is now; a fetch that ends later does not change a popup already open.
void PrivacyPolicy::Display(HtmlUrl PrivacyPolicyConfig::*page, const std::string& title,
                            std::string PrivacyPolicyConfig::*text) {
    auto config = Config();
    if (!config) return;
    if (config->Mode == RedirectMode::OpenWebpage)
        engine::Application::OpenUrl(((*config).*page).url);
    else
        ShowPopup(title, (*config).*text);
}

void PrivacyPolicy::ShowPopup(const std::string& title, const std::string& text) {
    auto config = Config();
    auto& module = Instance();
    // The shape is read once, when the popup opens. A 1920 by 1080 screen takes the wide template;
    // a square 1080 by 1080 one takes the portrait template, as the comparison is strict.
    const auto& path = engine::Screen::Width() > engine::Screen::Height()
                           ? config->wideScreenTemplate
                           : config->portraitTemplate;
    auto made = engine::Resources::Instantiate(path);
    if (!made.root) {
        module.logger_->Error("The popup template '" + path + "' could not be created.");
        return;
    }
    auto view = made.root->GetComponent<PrivacyPolicyView>();
    if (!view) {
        module.logger_->Error("The popup template '" + path + "' has no PrivacyPolicyView.");
        // Without a view nothing would close this instance, so it is removed before returning.
        engine::Destroy(made.root);
        return;
    }
    // Replaces the reference to an earlier popup, so CloseActivePopup reaches the newest one.
    module._activeView = view;
    view->SetTitle(title);
    view->SetText(text);
}

void PrivacyPolicy::CloseActivePopup() {
    if (auto& view = Instance()._activeView) view->Close();
}

// Returns a copy, so a fetch that later replaces the setting does not change a string the caller
// already holds.
std::string PrivacyPolicy::Setting(std::string PrivacyPolicyConfig::*text) {
    auto config = Config();
    return config ? (*config).*text : std::string();
}

std::string PrivacyPolicy::PrivacyPolicyText() {
    return Setting(&PrivacyPolicyConfig::privacyPolicyText);
}

std::string PrivacyPolicy::TermsAndConditionsText() {
    return Setting(&PrivacyPolicyConfig::termsAndConditionsText);
}

std::string PrivacyPolicy::PrivacyPolicyURL() {
    auto config = Config();
    return config ? config->privacyPolicyURL.url : std::string();
}

std::string PrivacyPolicy::TermsAndConditionsURL() {
    auto config = Config();
    return config ? config->termsAndConditionsURL.url : std::string();
}

void PrivacyPolicy::RunStartupHook() {
    Module::RunStartupHook();
}

void PrivacyPolicy::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene, kLoggerName,
                                   &PrivacyPolicy::RunStartupHook);
}

} // namespace services
