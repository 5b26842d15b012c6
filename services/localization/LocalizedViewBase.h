#pragma once

#include "engine/object/Component.h"
#include "engine/util/Event.h"
#include "services/localization/ILocalizeHelper.h"

#include <memory>
#include <string>

namespace services {

/// A screen component that shows the texts of the active language. At its first enabling it
/// runs `Initialize` (which sets `localizer`); while enabled it listens to
/// `Lingwa::OnLanguageChange`. Each enabling and every announcement, even of an unchanged code,
/// runs `OnLanguageChange` and then, when the language has a font, `OnFontChange`.
class LocalizedViewBase : public engine::Component {
public:
    const std::string& ActiveLanguage() const { return activeLanguage; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Initialize() = 0;
    virtual void OnFontChange(const std::string& font) = 0;
    virtual void OnLanguageChange() = 0;

    bool isInitialized = false;
    /// The helper that serves this view's texts.
    std::shared_ptr<ILocalizeHelper> localizer;
    /// The last language code received.
    std::string activeLanguage;

private:
    void CheckLanguageChange(const std::string& code);

    engine::SubscriptionToken languageSubscription_ = 0;
};

} // namespace services
