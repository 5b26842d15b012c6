#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/util/Event.h"

#include <string>

namespace engine {

/// A text the player edits. There is no keyboard: a tap while interactable focuses the field,
/// code (or a test) sets the text, and ending the edit reports it. The text component, when
/// set, shows the text.
class InputField : public Selectable, public PointerClickHandler {
public:
    const std::string& GetText() const { return text_; }
    /// Cut to the character limit; raises the value listeners when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    /// Characters (bytes) kept at most; 0, the default, keeps any length.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    Ref<Text> TextComponent() const { return textComponent_; }
    void SetTextComponent(Ref<Text> text);

    bool IsFocused() const { return focused_; }
    /// Focuses the field when it is interactable.
    void ActivateInputField();
    /// Ends the edit of a focused field: drops the focus, then raises the end-edit listeners
    /// with the text.
    void DeactivateInputField();

    /// Raised with the new text; subscribing returns the token that removes the listener.
    Event<const std::string&>& ValueChanged() { return valueChanged_; }
    Event<const std::string&>& EditEnded() { return editEnded_; }

    void OnPointerClick(PointerEventData& eventData) override;

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        Selectable::DescribeFields(fields);
        fields.Add("text", &InputField::text_)
            .Add("characterLimit", &InputField::characterLimit_)
            .Add("textComponent", &InputField::textComponent_);
    }

protected:
    void OnCreate() override;
    /// Drops the focus without ending the edit.
    void OnDisable() override;

    std::string text_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;

private:
    /// Applies the limit, stores the text and shows it; true when it changed.
    bool Store(std::string text);

    bool focused_ = false;
    Event<const std::string&> valueChanged_;
    Event<const std::string&> editEnded_;
};

} // namespace engine
