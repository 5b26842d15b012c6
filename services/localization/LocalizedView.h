#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/ui/Text.h"
#include "framework/singleton/Subject.h"
#include "services/localization/LocalizedViewBase.h"

#include <map>
#include <memory>
#include <string>

namespace services {

/// The general localized view: text elements by key, and an observable text per key for other
/// code. A key without a text starts empty and keeps its previous text after a change.
class LocalizedView : public LocalizedViewBase {
public:
    using TextSubject = framework::Subject<std::string>;
    using Callback = TextSubject::SubscriptionCallback;

    /// The view's helper; the module's main service unless one was set.
    const std::shared_ptr<ILocalizeHelper>& Localizer();

    /// Makes the observable text of `key` (warns when it exists) and subscribes `callback` when
    /// given, which then hears the current text at once.
    void Set(const std::string& key, Callback callback = {});
    /// The token that `Unsubscribe` takes; 0 (with an error) when the key does not exist.
    engine::SubscriptionToken Subscribe(const std::string& key, Callback callback);
    void Unsubscribe(const std::string& key, engine::SubscriptionToken token);
    void Remove(const std::string& key);

    /// Asset field: text key → text element.
    std::map<std::string, engine::Ref<engine::Text>> localizedTexts;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("localizedTexts", &LocalizedView::localizedTexts);
    }

protected:
    void Initialize() override;
    void OnFontChange(const std::string& font) override;
    void OnLanguageChange() override;

private:
    std::map<std::string, std::unique_ptr<TextSubject>> subjects;
};

} // namespace services
