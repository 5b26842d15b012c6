#include "services/localization/LocalizedViewBase.h"

#include "framework/log/Extensions.h"
#include "services/localization/Lingwa.h"

namespace services {

void LocalizedViewBase::OnEnable() {
    if (!isInitialized) {
        isInitialized = true;
        Initialize();
    }
    languageSubscription_ = Lingwa::OnLanguageChange().Subscribe(
        [this](const std::string& code) { CheckLanguageChange(code); });
    if (localizer) {
        CheckLanguageChange(localizer->ActiveLanguage().value_or(""));
    } else {
        framework::Utilities::Extensions::Error(GetSceneObject(), "localizer is null.");
    }
}

void LocalizedViewBase::OnDisable() {
    Lingwa::OnLanguageChange().Unsubscribe(languageSubscription_);
    languageSubscription_ = 0;
}

void LocalizedViewBase::CheckLanguageChange(const std::string& code) {
    activeLanguage = code;
    OnLanguageChange();
    if (auto font = Lingwa::SpecialFont(); !font.empty()) OnFontChange(font);
}

} // namespace services
