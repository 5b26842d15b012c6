#pragma once

#include "game/core/popups/PopupBase.h"

#include <vector>

namespace game {

class CustomButton;
class LocalizationPinned;
class RateStars;

/// The rating request: five star buttons and OK. Below four stars OK thanks the player and
/// closes; from four stars it asks for the platform's rating flow and stays open until that
/// flow reports its dismissal (a failed request never does).
class RateUsPopup : public PopupBase {
public:
    RateUsPopup() { appearDuration = 0.15f; }

    /// The buttons wired (no-thanks to `ClickExit`, OK to `TryApplyRate`, the stars to their
    /// counts) and the four texts pinned.
    void Initialize() override;
    /// Hides `RateUs`.
    void ClickExit() override;

    void Click1Star() { SelectStars(1); }
    void Click2Stars() { SelectStars(2); }
    void Click3Stars() { SelectStars(3); }
    void Click4Stars() { SelectStars(4); }
    void Click5Stars() { SelectStars(5); }
    /// Below 4 stars (none chosen counts as 0): the "THANK_YOU" message, then `ClickExit`.
    /// Otherwise the rating flow, which closes the popup when it is dismissed.
    void TryApplyRate();

    int SelectedStar() const { return _selectedStar; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        PopupBase::DescribeFields(fields);
        fields.Add("noThanksBtn", &RateUsPopup::noThanksBtn)
            .Add("okButton", &RateUsPopup::okButton)
            .Add("starButton1", &RateUsPopup::starButton1)
            .Add("starButton2", &RateUsPopup::starButton2)
            .Add("starButton3", &RateUsPopup::starButton3)
            .Add("starButton4", &RateUsPopup::starButton4)
            .Add("starButton5", &RateUsPopup::starButton5)
            .Add("headerTextLcl", &RateUsPopup::headerTextLcl)
            .Add("ContentTextLcl", &RateUsPopup::ContentTextLcl)
            .Add("NoThanksTextLcl", &RateUsPopup::NoThanksTextLcl)
            .Add("OKTextLcl", &RateUsPopup::OKTextLcl)
            .Add("rateStars", &RateUsPopup::rateStars);
    }

    engine::Ref<CustomButton> noThanksBtn;
    engine::Ref<CustomButton> okButton;
    engine::Ref<CustomButton> starButton1;
    engine::Ref<CustomButton> starButton2;
    engine::Ref<CustomButton> starButton3;
    engine::Ref<CustomButton> starButton4;
    engine::Ref<CustomButton> starButton5;
    engine::Ref<LocalizationPinned> headerTextLcl;
    engine::Ref<LocalizationPinned> ContentTextLcl;
    engine::Ref<LocalizationPinned> NoThanksTextLcl;
    engine::Ref<LocalizationPinned> OKTextLcl;
    std::vector<engine::Ref<RateStars>> rateStars;

private:
    /// Every star back to its default sprite, then the first `count` filled.
    void SelectStars(int count);

    int _selectedStar = 0;
};

} // namespace game
