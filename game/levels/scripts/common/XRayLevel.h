#pragma once

#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/mechanics/xray/XRay.h"
#include "game/levels/scripts/common/KitLevel.h"

namespace game {

/// How an x-ray level's callback removes its cover.
enum class CoverFx {
    /// `MechanicBase::FadeExternalSprite`: from the cover's own colour to alpha 0 in 0.5 s.
    Fade,
    /// `SpriteTools::DoFadeOut(Cover, 1)`: opaque white, then alpha 0 over 1 s.
    FadeOut,
    /// The level has no cover (and no `Cover` field).
    None,
};

/// A row of the x-ray tables.
struct XRayRow {
    kit::DelayExpr delay = kit::D(1);
    CoverFx cover = CoverFx::Fade;
    /// Played at the opening, once the hints are set up.
    kit::Sound opening = kit::Sound::None();
    /// What the callback plays after the cover.
    kit::Sound sound = kit::Sound::All();
    /// Switched off right after the cover.
    kit::FurtherCovers furtherCovers{};
};

/// The asset fields of the x-ray family, apart from the per-level template so that their
/// binding code is shared by every level.
class XRayLevelFields : public KitLevel {
public:
    engine::Ref<game::XRay> XRay;
    /// The sprite over the hidden thing; unbound in levels without a cover.
    engine::Ref<engine::SpriteRenderer> Cover;

protected:
    /// The lens's callback.
    virtual void DoOnCompleteAdditional() = 0;
    /// `DoOnCompleteAdditional`, held weakly.
    Action Callback() { return Bind(&XRayLevelFields::DoOnCompleteAdditional); }
};

/// The x-ray family: one slot; the lens in slot 0 completes the level with the row's delay;
/// its callback `DoOnCompleteAdditional` runs only while the lens touches the target (the
/// guard), removes the cover as the row says, switches the further covers off, then runs
/// `Reveal()` (the level's further steps) and plays the row's sound. `Self` declares
/// `static constexpr XRayRow kRow`.
template <class Self> class XRayLevel : public XRayLevelFields {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("XRay", &XRayLevel::XRay);
        if constexpr (Self::kRow.cover != CoverFx::None) fields.Add("Cover", &XRayLevel::Cover);
        DescribeFurtherCovers(fields, Self::kRow.furtherCovers);
    }
    static LevelScriptNeeds Needs(LevelScriptNeeds extra = {}) {
        return kit::SingleMechanicNeeds(Self::kRow.delay, {Self::kRow.opening, Self::kRow.sound},
                                        std::move(extra));
    }

protected:
    int SlotCount() const override { return 1; }
    kit::Sound Opening() const override { return Self::kRow.opening; }

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        XRay->InitializeForDefault(gameManager, Callback(), 0, Seconds(Self::kRow.delay));
        Mechanics.push_back(XRay);
    }

    /// The level's steps between the cover and the sound.
    virtual void Reveal() {}

    void DoOnCompleteAdditional() override {
        if (!Guard(*XRay)) return;
        switch (Self::kRow.cover) {
        case CoverFx::Fade:
            XRay->FadeExternalSprite(Cover);
            break;
        case CoverFx::FadeOut:
            FadeOut(Cover, 1.f);
            break;
        case CoverFx::None:
            break;
        }
        HideFurtherCovers();
        Reveal();
        Play(Self::kRow.sound);
    }
};

} // namespace game
