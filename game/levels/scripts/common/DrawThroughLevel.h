#pragma once

#include "game/levels/mechanics/DrawUtility.h"
#include "game/levels/scripts/common/KitLevel.h"

namespace game {

/// A row of the draw-through tables.
struct DrawRow {
    /// Targets one released stroke must touch, exactly.
    int count = 2;
    kit::Act action = kit::Act::Callback;
    kit::DelayExpr delay = kit::D(1);
    /// Played once the mechanic is set up ("At start").
    kit::Sound opening = kit::Sound::None();
    kit::OpeningAt openingAt = kit::OpeningAt::AfterHints;
    /// What `Complete` plays.
    kit::Sound sound = kit::Sound::All();
};

/// The asset fields of the draw-through family, apart from the per-level template so that
/// their binding code is shared by every level.
class DrawThroughLevelFields : public KitLevel {
public:
    engine::Ref<game::DrawUtility> drawUtility;

protected:
    /// The draw mechanic's callback.
    virtual void Complete() = 0;
    /// `Complete`, held weakly.
    Action Callback() { return Bind(&DrawThroughLevelFields::Complete); }
};

/// The draw-through family: one default draw mechanic with the row's count, action and delay.
/// `Self` declares `static constexpr DrawRow kRow`. `Complete`, the callback, plays the row's
/// sound unless the level says otherwise.
template <class Self> class DrawThroughLevel : public DrawThroughLevelFields {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("drawUtility", &DrawThroughLevel::drawUtility);
    }
    static LevelScriptNeeds Needs(LevelScriptNeeds extra = {}) {
        return kit::SingleMechanicNeeds(Self::kRow.delay, {Self::kRow.opening, Self::kRow.sound},
                                        std::move(extra));
    }

protected:
    void Complete() override { Play(Self::kRow.sound); }

    kit::Sound Opening() const override { return Self::kRow.opening; }
    kit::OpeningAt OpensAt() const override { return Self::kRow.openingAt; }

    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        drawUtility->InitializeForDefault(gameManager, Self::kRow.count,
                                          Bind(Self::kRow.action, Callback()),
                                          Seconds(Self::kRow.delay));
        Mechanics.push_back(drawUtility);
    }
};

} // namespace game
