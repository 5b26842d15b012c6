/*
 * Starts the localization module and carries each language change to the helpers and then to the
 * listeners. The load hook hands a service to `SetService`, which starts initialization; that
 * prepares the languages folder once, picks a code and goes through `ChangeLanguageByCode`. A code
 * that passes the locale check is recorded as active, given to the helpers, and announced through
 * the main service. The active code, the helper list and the event are process-wide, while the
 * main service belongs to the singleton instance.
 */
#include "services/localization/Lingwa.h"

#include "engine/scene/StartupHooks.h"
#include "engine/storage/StoredPreferences.h"
#include "framework/core/StaticState.h"
#include "framework/core/TWUtility.h"
#include "framework/log/Extensions.h"
#include "services/localization/BaseLocalizeHelper.h"
#include "services/localization/DefaultLocalizeService.h"
#include "services/localization/LanguageConfig.h"
#include "services/localization/LocalizationUtility.h"

namespace services {

namespace lingwa_detail {

/// The module's process-wide state, forgotten between test engines.
struct Statics {
    engine::Event<const std::string&> onLanguageChange;
    std::vector<BaseLocalizeHelper*> activeHelpers;
    std::optional<std::string> activeLanguageCode;
};

// The state is allocated on first use and not deleted, so references to it stay valid until the
// process ends. The registered reset clears the contents in place and keeps the object itself.
Statics& State() {
    static auto* statics = [] {
        auto* made = new Statics();
        framework::StaticState::Register([made] {
            made->onLanguageChange.Clear();
            made->activeHelpers.clear();
            made->activeLanguageCode.reset();
        });
        return made;
    }();
    return *statics;
}

} // namespace lingwa_detail

engine::Event<const std::string&>& Lingwa::OnLanguageChange() {
    return lingwa_detail::State().onLanguageChange;
}

std::vector<BaseLocalizeHelper*>& Lingwa::ActiveHelpers() {
    return lingwa_detail::State().activeHelpers;
}

std::shared_ptr<LanguageConfig> Lingwa::Config() {
    return framework::TWUtility::LoadConfig<LanguageConfig>();
}

std::string Lingwa::DefaultLanguageCode() {
    auto config = Config();
    return config ? config->DefaultLanguageCode : LanguageConfig{}.DefaultLanguageCode;
}

const std::optional<std::string>& Lingwa::ActiveLanguageCode() {
    return lingwa_detail::State().activeLanguageCode;
}

void Lingwa::SetService(const std::string& name, std::shared_ptr<ILocalizeService> service) {
    auto lingwa = Instance();
    if (!lingwa) return;
    if (lingwa->mainService_) {
        framework::Utilities::Extensions::Error(
            lingwa->GetSceneObject(),
            "Cannot register " + name + ", localization service has already been initialized.");
        return;
    }
    // The service must be in place before `Initialize` runs, because initialization without a main
    // service reports failure.
    lingwa->mainService_ = std::move(service);
    framework::Utilities::Extensions::Debug(lingwa->GetSceneObject(),
                                            name + " is registered as sole service Lingwa");
    lingwa->Initialize();
}

void Lingwa::Initialize(SetResult setResult) {
    if (IsReady()) return;
    if (!Config()) {
        framework::Utilities::Extensions::Error(GetSceneObject(), "LanguageConfig does not exist.");
        setResult(framework::InitializationResult::FailedToInitialize);
        return;
    }
    if (!mainService_) {
        setResult(framework::InitializationResult::FailedToInitialize);
        return;
    }
    // The query is true once the folder has been prepared, so the negated test selects the very
    // first start. The flag is stored last: a start that is cut short before it repeats the
    // preparation next time.
    if (!LocalizationUtility::IsFirstLangInitialization()) {
        LocalizationUtility::DeletePersistentLanguagesFolder();
        LocalizationUtility::CheckRootDirectory();
        LocalizationUtility::SetFirstLangInitialization();
    }
    InitializeDefault();
    setResult(framework::InitializationResult::Initialized);
}

void Lingwa::InitializeDefault() {
    std::string code;
    if (engine::StoredPreferences::HasKey(BaseLocalizeHelper::kActiveLanguageKey)) {
        // A stored code goes to the change as it is.
        code = engine::StoredPreferences::GetString(BaseLocalizeHelper::kActiveLanguageKey);
    } else {
        code = LocalizationUtility::SystemLanguageCode();
        auto config = Config();
        // A device culture "pt-BR" gives "pt"; when no locale has the code "pt", the configured
        // default code replaces it. Without a configuration the device code stays, and the change
        // below then rejects it with an error.
        if (config && !config->GetLocale(code)) code = config->DefaultLanguageCode;
    }
    ChangeLanguageByCode(code);
}

bool Lingwa::ChangeLanguageByCode(const std::string& code) {
    auto config = Config();
    if (!config || !config->GetLocale(code)) {
        framework::Utilities::Extensions::Error(GetSceneObject(),
                                                "Cannot find a " + code + " in existing locales.");
        return false;
    }
    InvokeLanguageChange(code);
    return true;
}

void Lingwa::InvokeLanguageChange(const std::string& code) {
    auto& state = lingwa_detail::State();
    // Before the first change the optional is empty and equals no text, so the first code always
    // goes through.
    if (state.activeLanguageCode == code) return;
    // The code is recorded before the helpers run, so a nested request for the same code returns
    // at once and a helper that reads the active code sees the new one.
    state.activeLanguageCode = code;
    // By index over the live list: a helper destroyed meanwhile has an empty entry.
    for (std::size_t i = 0; i < state.activeHelpers.size(); ++i) {
        // The size is read again on each round, so a helper added to the list during a change is
        // reached too.
        if (auto* helper = state.activeHelpers[i]) helper->Change(code);
    }
    // The announcement comes after the loop, so each listed helper has had its `Change` call
    // before the main service is asked to announce.
    if (auto lingwa = Instance(); lingwa && lingwa->mainService_)
        lingwa->mainService_->InvokeLanguageChangeWhenReady();
}

void Lingwa::InvokeLanguageChange() {
    OnLanguageChange().Raise(ActiveLanguageCode().value_or(""));
}

std::string Lingwa::SpecialFont() {
    auto config = Config();
    if (!config || !ActiveLanguageCode()) return {};
    const auto* locale = config->GetLocale(*ActiveLanguageCode());
    if (!locale) return {};
    // Fonts are keyed by English name, hence the step from code to locale. An entry with an empty
    // font name still counts as found and yields no font rather than the default one.
    auto special = config->SpecialFonts.find(locale->englishName);
    return special == config->SpecialFonts.end() ? config->DefaultFont : special->second;
}

std::vector<engine::Locale> Lingwa::ActiveLocales() {
    auto config = Config();
    return config ? config->ActiveLocales() : std::vector<engine::Locale>{};
}

void Lingwa::InjectDefault() {
    SetService("DefaultLocalizeService", std::make_shared<DefaultLocalizeService>());
}

void Lingwa::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene, "Lingwa",
                                   &Lingwa::InjectDefault);
}

} // namespace services
