#include "engine/ui/InputField.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(InputField);

bool InputField::Store(std::string text) {
    if (characterLimit_ > 0 && text.size() > static_cast<std::size_t>(characterLimit_))
        text.resize(static_cast<std::size_t>(characterLimit_));
    bool changed = text != text_;
    text_ = std::move(text);
    if (textComponent_) textComponent_->SetText(text_);
    return changed;
}

void InputField::SetText(std::string text) {
    if (Store(std::move(text))) valueChanged_.Raise(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Store(std::move(text));
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    SetText(text_);
}

void InputField::SetTextComponent(Ref<Text> text) {
    textComponent_ = std::move(text);
    Store(text_);
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    editEnded_.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
    ActivateInputField();
}

void InputField::OnCreate() {
    Store(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    focused_ = false;
}

} // namespace engine
