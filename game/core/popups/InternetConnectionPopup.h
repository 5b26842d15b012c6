#pragma once

#include "game/core/popups/PopupBase.h"

namespace game {

class CustomButton;
class LocalizationPinned;

/// The no-internet notice. Its OK button closes it only while the device reports internet
/// reachability; offline the notice stays.
class InternetConnectionPopup : public PopupBase {
public:
    InternetConnectionPopup() { appearDuration = 0.15f; }

    /// `okBtn` wired to `ClickExit`; `Desc` pinned to "NO_INTERNET", `OK` to "OK".
    void Initialize() override;
    /// Hides `InternetConnection` while online; nothing offline.
    void ClickExit() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        PopupBase::DescribeFields(fields);
        fields.Add("okBtn", &InternetConnectionPopup::okBtn)
            .Add("Desc", &InternetConnectionPopup::Desc)
            .Add("OK", &InternetConnectionPopup::OK);
    }

    engine::Ref<CustomButton> okBtn;
    engine::Ref<LocalizationPinned> Desc;
    engine::Ref<LocalizationPinned> OK;
};

} // namespace game
