#include "game/core/localization/RightToLeftTextFixer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/extras/text/RightToLeftFixer.h"
#include "engine/ui/Text.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(RightToLeftTextFixer);

void RightToLeftTextFixer::OnEnable() {
    FixWhenChanged();
}

void RightToLeftTextFixer::OnAfterFrame() {
    FixWhenChanged();
}

void RightToLeftTextFixer::FixWhenChanged() {
    if (!text_) text_ = GetComponent<engine::Text>();
    if (!text_ || text_->GetText() == written_) return;
    written_ = engine::RightToLeftFixer::Fix(text_->GetText());
    text_->SetText(written_);
}

} // namespace game
