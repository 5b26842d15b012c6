#pragma once

#include "services/localization/ILocalizeHelper.h"

#include <optional>
#include <string>

namespace services {

/// The common language switching of the localize helpers. Each helper lists itself in
/// `Lingwa::ActiveHelpers` when constructed and so follows every language change of the module;
/// its entry is emptied when it is destroyed.
///
/// `Change` loads the asked language through `LoadData` unless it is the loaded one or a load is
/// in progress; a code that is no active locale loads the default language instead, with a
/// warning. The loaded code is kept in the stored preference "PrefActiveLanguage".
class BaseLocalizeHelper : public virtual ILocalizeHelper {
public:
    static constexpr const char* kActiveLanguageKey = "PrefActiveLanguage";

    BaseLocalizeHelper();
    ~BaseLocalizeHelper() override;
    BaseLocalizeHelper(const BaseLocalizeHelper&) = delete;
    BaseLocalizeHelper& operator=(const BaseLocalizeHelper&) = delete;

    const std::optional<std::string>& ActiveLanguage() const override { return activeLanguage; }
    void Change(const std::string& code) override;
    void ChangeBySystemLanguage(std::string_view systemLanguage) override;
    /// Changes to the stored "PrefActiveLanguage", else to the device's language; `Change` resets
    /// a code that is no active locale to the default.
    void InitializeDefault() override;

    bool IsInitialized() const { return isInitialized; }
    /// A load is in progress; changes are ignored meanwhile.
    bool IsBusy() const { return isBusy; }

protected:
    /// Loads the language's texts and clears the busy flag when done.
    virtual void LoadData(const std::string& code) = 0;
    virtual void UnloadData() = 0;

    /// Stores the code and, when it changed, writes "PrefActiveLanguage".
    void SetActiveLanguage(const std::string& code);
    void FinishLoading() { isBusy = false; }

    bool isInitialized = false;
    std::optional<std::string> activeLanguage;
    std::string targetLanguage;

private:
    bool isBusy = false;
};

} // namespace services
