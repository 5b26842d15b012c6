#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/util/Event.h"
#include "game/core/WeakAction.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class CustomButton;
class TimeLevelEventController;

/// Base of the timed challenge's pages, created from their templates by `TimeEventPanel`.
/// Its texts are translated when it is initialised and after every language change.
class TimeEventPage : public engine::Component {
public:
    /// Keeps the controller, translates the texts and follows language changes.
    virtual void Initialize(const engine::Ref<TimeLevelEventController>& controller);
    /// The header and sub-text from their keys; pages add their button texts.
    virtual void LocalizeTexts();
    /// Marks the page destroyed and destroys its object.
    void DestroyPage();

    bool IsPageDestroyed() const { return _destroyed; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("_subtext", &TimeEventPage::_subtext)
            .Add("_subtextLocalizationKey", &TimeEventPage::_subtextLocalizationKey)
            .Add("_headerText", &TimeEventPage::_headerText)
            .Add("_headerTextLocalizationKey", &TimeEventPage::_headerTextLocalizationKey);
    }

    engine::Ref<game::TimeLevelEventController> TimeLevelEventController;
    engine::Ref<engine::Text> _subtext;
    std::string _subtextLocalizationKey;
    engine::Ref<engine::Text> _headerText;
    std::string _headerTextLocalizationKey;

protected:
    void OnDestroy() override;
    /// The translation of `key` into `text`; nothing for a missing text or an empty key.
    static void SetTranslated(const engine::Ref<engine::Text>& text, const std::string& key);
    /// Wires `button` to run `onClick` on this page while it lives.
    template <class Page>
    void Wire(const engine::Ref<CustomButton>& button, void (Page::*onClick)()) {
        WireAction(button, WeakAction(static_cast<Page&>(*this), onClick));
    }
    static void WireAction(const engine::Ref<CustomButton>& button, std::function<void()> onClick);
    /// "{0}/{1}" with the completed and requested counts, and the fill at their ratio.
    void ShowProgress(const engine::Ref<engine::Text>& progressText,
                      const engine::Ref<engine::Image>& fillImage) const;

    bool _destroyed = false;

private:
    engine::ScopedSubscription languageChange_;
};

} // namespace game
