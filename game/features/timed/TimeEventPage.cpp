/*
 * Holds what the challenge's pages share: the controller, translated texts, button wiring, the
 * progress display and closing. A derived page calls the base `Initialize` first, then wires its
 * own buttons. `LocalizeTexts` is virtual, so one language subscription covers the derived texts
 * too.
 */
#include "game/features/timed/TimeEventPage.h"

#include "engine/object/SceneObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/ui/CustomButton.h"
#include "game/features/timed/TimeLevelEventController.h"

namespace game {

void TimeEventPage::Initialize(const engine::Ref<game::TimeLevelEventController>& controller) {
    TimeLevelEventController = controller;
    LocalizeTexts();
    // Without a game manager the texts are translated once and follow no later change.
    if (const auto& root = GameManager::Instance) {
        languageChange_ = engine::ScopedSubscription(
            root->OnLanguageChanged, WeakAction(*this, &TimeEventPage::LocalizeTexts));
    }
}

void TimeEventPage::LocalizeTexts() {
    SetTranslated(_subtext, _subtextLocalizationKey);
    SetTranslated(_headerText, _headerTextLocalizationKey);
}

void TimeEventPage::DestroyPage() {
    // Set at once, so `IsPageDestroyed` does not depend on when the engine removes the object.
    _destroyed = true;
    if (const auto object = GetSceneObject()) engine::Destroy(object);
}

void TimeEventPage::OnDestroy() {
    languageChange_.Disconnect();
    TimeLevelEventController = {};
}

void TimeEventPage::SetTranslated(const engine::Ref<engine::Text>& text, const std::string& key) {
    LocalizationManagerFV::TranslateInto(text, key);
}

void TimeEventPage::WireAction(const engine::Ref<CustomButton>& button,
                               std::function<void()> onClick) {
    if (button) button->Initialize(GameManager::Instance, std::move(onClick), true);
}

void TimeEventPage::ShowProgress(const engine::Ref<engine::Text>& progressText,
                                 const engine::Ref<engine::Image>& fillImage) const {
    if (!TimeLevelEventController) return;
    const auto& data = TimeLevelEventController->Data();
    if (progressText) {
        progressText->SetText(engine::TextFormat::FormatInvariant(
            "{0}/{1}", data.CompletedLevelCount, data.RequestedLevelCount));
    }
    // The check avoids dividing by zero, and the casts avoid integer division: 12 of 30 gives 0.4,
    // not 0.
    if (fillImage && data.RequestedLevelCount > 0) {
        fillImage->SetFillAmount(static_cast<float>(data.CompletedLevelCount) /
                                 static_cast<float>(data.RequestedLevelCount));
    }
}

} // namespace game
