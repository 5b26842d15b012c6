#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/Module.h"
#include "services/privacy/PrivacyPolicyConfig.h"
#include "services/privacy/PrivacyPolicyDebugger.h"

#include <cstddef>
#include <memory>
#include <string>

namespace services {

class PrivacyPolicyView;

/// Shows the privacy policy and the terms and conditions: in the in-game mode it fetches both
/// markdown texts at start (both requests at once, within the "PrivacyPolicy" time-out context)
/// and shows them in a popup; in the web mode it opens their web pages.
///
/// A failed or missing fetch keeps the built-in text and still ends in `Initialized`; the
/// time-out ends in `FailedToInitialize` with `Timeout`, keeping the texts stored so far.
/// Fetched texts come from outside: an answer above `kMaxTextBytes` fails, and the popup
/// renders markdown in safe mode.
class PrivacyPolicy
    : public framework::Module<PrivacyPolicy, PrivacyPolicyConfig, PrivacyPolicyDebugger> {
public:
    static constexpr const char* kLoggerName = "PrivacyPolicy";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    static constexpr const char* kTimeoutContext = "PrivacyPolicy";
    static constexpr std::size_t kMaxTextBytes = 1024 * 1024;

    using Module::Initialize;

    /// Web mode: opens the page; in-game mode: shows the popup with the current text.
    static void DisplayPrivacyPolicy();
    static void DisplayTermsAndConditions();
    /// Closes the popup shown last, when it still exists.
    static void CloseActivePopup();

    /// The settings' texts, replaced by the fetched ones; empty without settings.
    static std::string PrivacyPolicyText();
    static std::string TermsAndConditionsText();
    static std::string PrivacyPolicyURL();
    static std::string TermsAndConditionsURL();

    /// The start-up hook before the first scene: the debug page, and the start when the
    /// settings say `AutoInitialize`.
    static void RunStartupHook();
    /// Registers the hook. The app calls it once before it boots the engine.
    static void RegisterHooks();

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<PrivacyPolicy>;
    PrivacyPolicy() = default;

    struct Fetch;
    struct Document;
    engine::Routine FetchText(std::shared_ptr<PrivacyPolicyConfig> config);
    void OnTimeout();
    void ListenForTimeout(bool listen);
    static void Display(HtmlUrl PrivacyPolicyConfig::*page, const std::string& title,
                        std::string PrivacyPolicyConfig::*text);
    static void ShowPopup(const std::string& title, const std::string& text);
    /// A text of the settings; empty without settings.
    static std::string Setting(std::string PrivacyPolicyConfig::*text);

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
    SetResult _initResult;
    engine::RoutineHandle _initRoutine;
    engine::Ref<PrivacyPolicyView> _activeView;
};

} // namespace services
