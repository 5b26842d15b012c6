#pragma once

#include "game/levels/scripts/common/CustomTapLevel.h"

#include <string>
#include <string_view>

namespace game {

/// A row of the single-press custom-tap table: the press switches the tap off, ends the hints,
/// starts the success animation 1 and completes, each as the row says.
struct PressRow {
    /// Seconds from the press to `Sw 1`.
    float switchAfter = 0.f;
    /// The completion delay, evaluated at the press.
    kit::DelayExpr delay = kit::D(1);
    kit::Sound sound = kit::Sound::All();
    /// Seconds from the press to the sound.
    float soundAfter = 0.f;
    /// Off Tap: the press switches the tap off.
    bool disablesTap = true;
    /// KillAll at the press.
    bool killsHints = true;
    /// The tap's mechanic type published once more after it is wired.
    bool republishesType = false;
};

/// The single-press custom-tap family: one custom tap `Tap` in no slot whose first press solves
/// the level. `Self` declares `static constexpr PressRow kRow`, may rename the tap's field
/// (`kTapField`) and adds its own effects in `AfterPress()`.
template <class Self> class SinglePressLevel : public CustomTapLevel {
public:
    static constexpr std::string_view kTapField = "Tap";

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add(std::string(Self::kTapField), &SinglePressLevel::Tap);
    }
    static LevelScriptNeeds Needs(LevelScriptNeeds extra = {}) {
        return kit::SingleMechanicNeeds(Self::kRow.delay, {Self::kRow.sound}, std::move(extra));
    }

    engine::Ref<game::Tap> Tap;

protected:
    virtual void AfterPress() {}

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(Tap, gameManager, Bind(&SinglePressLevel::OnClickTap));
        if (Self::kRow.republishesType) PublishTypeOf(Tap);
        Mechanics.push_back(Tap);
    }

private:
    void OnClickTap() {
        constexpr const PressRow& row = Self::kRow;
        if (row.disablesTap) Tap->Disable();
        if (row.killsHints) LevelHint->KillAll();
        RunAt(row.switchAfter, [this] { Sw(1); });
        Done(row.delay);
        RunAt(row.soundAfter, [this] { Play(Self::kRow.sound); });
        AfterPress();
    }
};

} // namespace game
