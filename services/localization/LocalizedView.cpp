/*
 * Keeps one observable text per key and pushes translations through it to text elements and other
 * subscribers. `Initialize` turns each asset entry into a subject whose callback writes to the
 * element; after a language change new values are set on the subjects. Fonts bypass the subjects
 * and go straight to the elements.
 */
#include "services/localization/LocalizedView.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/log/Extensions.h"
#include "services/localization/Lingwa.h"

namespace services {

QUIMBLY_REGISTER_COMPONENT(LocalizedView);

const std::shared_ptr<ILocalizeHelper>& LocalizedView::Localizer() {
    // The lookup is repeated on each call until a helper is found, so a view used before the main
    // service exists can still pick it up later.
    if (!localizer) {
        if (auto lingwa = Lingwa::Instance()) localizer = lingwa->MainService();
    }
    return localizer;
}

void LocalizedView::Initialize() {
    if (auto lingwa = Lingwa::Instance()) localizer = lingwa->MainService();
    for (const auto& [key, element] : localizedTexts) {
        // The callback holds its own copy of the element reference and tests it on each call, as
        // the field may be unset.
        Set(key, [element = element](bool, const std::string& text) {
            if (element) element->SetText(text);
        });
    }
}

void LocalizedView::Set(const std::string& key, Callback callback) {
    if (subjects.contains(key)) {
        framework::Utilities::Extensions::Warn(GetSceneObject(), key + " already exists.");
        return;
    }
    const auto& helper = Localizer();
    subjects.emplace(key, std::make_unique<TextSubject>(helper ? helper->Get(key, "") : ""));
    // Subscribing looks the key up in `subjects`, so it must follow the insertion.
    if (callback) Subscribe(key, std::move(callback));
}

engine::SubscriptionToken LocalizedView::Subscribe(const std::string& key, Callback callback) {
    auto found = subjects.find(key);
    if (found == subjects.end()) {
        framework::Utilities::Extensions::Error(GetSceneObject(), key + " does not exist.");
        return 0;
    }
    return found->second->Subscribe(std::move(callback));
}

void LocalizedView::Unsubscribe(const std::string& key, engine::SubscriptionToken token) {
    auto found = subjects.find(key);
    if (found == subjects.end()) {
        framework::Utilities::Extensions::Error(GetSceneObject(), key + " does not exist.");
        return;
    }
    found->second->Unsubscribe(token);
}

void LocalizedView::Remove(const std::string& key) {
    // Erasing the entry destroys the subject, so tokens handed out for this key no longer have
    // anything to refer to.
    if (subjects.erase(key) == 0)
        framework::Utilities::Extensions::Warn(GetSceneObject(), key + " does not exist.");
}

void LocalizedView::OnLanguageChange() {
    const auto& helper = Localizer();
    if (!helper) return;
    for (auto& [key, subject] : subjects) {
        // `TryGet` tells a missing text from an empty one: a missing one leaves the subject
        // untouched, while an empty translation is passed on.
        if (auto text = helper->TryGet(key)) subject->SetValue(*text);
    }
}

void LocalizedView::OnFontChange(const std::string& font) {
    for (const auto& [key, element] : localizedTexts) {
        if (element) element->SetFontName(font);
    }
}

} // namespace services
