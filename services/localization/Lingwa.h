#pragma once

#include "engine/extras/localization/Locale.h"
#include "engine/util/Event.h"
#include "framework/singleton/AsyncSingletonBehaviour.h"
#include "services/localization/ILocalizeService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

class BaseLocalizeHelper;
struct LanguageConfig;

/// The publisher's localization module: the active language, the localize helpers that follow
/// it, and the announcement of each change. A scene singleton ("[Lingwa]") that its load hook
/// starts before the first scene, with `DefaultLocalizeService` as its main service.
///
/// The first start after installation empties and recreates the persistent languages folder
/// (see LocalizationUtility::DeletePersistentLanguagesFolder for its guard), then loads the
/// stored language, else the device's, else the default one.
///
/// Main thread only.
class Lingwa : public framework::AsyncSingletonBehaviour<Lingwa> {
public:
    using AsyncSingletonBehaviour<Lingwa>::Initialize;

    /// Raised with the active language code.
    static engine::Event<const std::string&>& OnLanguageChange();
    /// Every helper constructed, in construction order; a destroyed helper's entry is empty.
    static std::vector<BaseLocalizeHelper*>& ActiveHelpers();
    /// "Config/LanguageConfig"; looked up again at every use while it is missing.
    static std::shared_ptr<LanguageConfig> Config();
    /// The configuration's default language code ("en" without a configuration).
    static std::string DefaultLanguageCode();
    /// The code of the last language change; none before it.
    static const std::optional<std::string>& ActiveLanguageCode();

    /// Sets the main service and starts the module; a second service is refused with an error.
    static void SetService(const std::string& name, std::shared_ptr<ILocalizeService> service);
    const std::shared_ptr<ILocalizeService>& MainService() const { return mainService_; }

    /// Changes to the stored language, else the device's when it is a locale, else the default.
    void InitializeDefault();
    /// False, with an error, when no locale has the code; otherwise changes every helper to it
    /// (nothing when it is the active code) and announces it.
    bool ChangeLanguageByCode(const std::string& code);
    /// Raises `OnLanguageChange` with `ActiveLanguageCode` (empty text before any change).
    static void InvokeLanguageChange();
    /// The font of the active language: its special font, else the default font; none (empty)
    /// when the active code is no locale.
    static std::string SpecialFont();
    /// The configuration's active locales; none without a configuration.
    static std::vector<engine::Locale> ActiveLocales();

    /// The load hook: registers a `DefaultLocalizeService` as the main service.
    static void InjectDefault();
    /// Registers the load hook before the first scene. The app calls it once before it boots.
    static void RegisterHooks();

protected:
    void Initialize(SetResult setResult) override;

private:
    static void InvokeLanguageChange(const std::string& code);

    std::shared_ptr<ILocalizeService> mainService_;
};

} // namespace services
