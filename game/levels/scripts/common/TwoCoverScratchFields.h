#pragma once

#include "engine/sprites/SpriteRenderer.h"
#include "game/levels/mechanics/erase/Eraser.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

/// Asset field names of the covers of `Eraser1` and `Eraser2`, in that order.
using TwoCoverNames = std::array<std::string_view, 2>;

/// The asset fields of the erase levels with two erasers whose covers come back whole when a
/// stroke fails (the one-stroke and selective families), and the restoring step they share.
class TwoCoverScratchFields : public KitLevel {
public:
    engine::Ref<game::Eraser> Eraser1;
    engine::Ref<game::Eraser> Eraser2;

protected:
    template <class Owner>
    static void DescribeTwoCovers(engine::FieldList<Owner>& fields, const TwoCoverNames& covers) {
        KitLevel::DescribeFields(fields);
        fields.Add("Eraser1", &TwoCoverScratchFields::Eraser1)
            .Add("Eraser2", &TwoCoverScratchFields::Eraser2)
            .Add(std::string(covers[0]), &TwoCoverScratchFields::cover1_)
            .Add(std::string(covers[1]), &TwoCoverScratchFields::cover2_);
    }

    /// The covers of `Eraser1` and `Eraser2`.
    const engine::Ref<engine::SpriteRenderer>& Cover1() const { return cover1_; }
    const engine::Ref<engine::SpriteRenderer>& Cover2() const { return cover2_; }

    /// Whether restoring a cover writes its erased share before and after ("Erase progress").
    virtual bool LogsProgress() const { return false; }

    /// `eraser`'s cover whole again: erased share 0 and the surface redrawn. A threshold the
    /// eraser has reported stays spent.
    void ResetCover(const engine::Ref<game::Eraser>& eraser);
    /// `ResetCover(eraser)` on every release of the finger (every pointer hears every release).
    void ResetOnRelease(const engine::Ref<game::Eraser>& eraser);
    /// The erased share of `eraser`'s cover, 0..1.
    static float ErasedShare(const game::Eraser& eraser);
    /// "<name> : <share>" of `eraser`, for the progress log lines.
    static std::string Progress(const game::Eraser& eraser);

private:
    engine::Ref<engine::SpriteRenderer> cover1_;
    engine::Ref<engine::SpriteRenderer> cover2_;
};

} // namespace game
