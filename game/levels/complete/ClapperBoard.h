#pragma once

#include "engine/object/Ref.h"
#include "game/core/CustomBehaviour.h"
#include "game/levels/complete/ClapperBoardType.h"

namespace engine {
class Transform;
} // namespace engine

namespace game {

/// One clapper-board transition of the effects panel: the board `Sprite` slides from `UpLoc`
/// to `DownLoc` (world positions) over `duration` seconds with a linear ease.
class ClapperBoard : public CustomBehaviour {
public:
    /// Kills the board's running move (jumping it to its end), puts the board at `UpLoc` and
    /// moves it to `DownLoc`. Without a board or either point it logs an error and does
    /// nothing.
    void Play();
    ClapperBoardType GetClapperBoardType() const { return clapperBoardType; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("clapperBoardType", &ClapperBoard::clapperBoardType)
            .Add("duration", &ClapperBoard::duration)
            .Add("Sprite", &ClapperBoard::Sprite)
            .Add("UpLoc", &ClapperBoard::UpLoc)
            .Add("DownLoc", &ClapperBoard::DownLoc);
    }

    ClapperBoardType clapperBoardType = ClapperBoardType::Default;
    /// Seconds of the slide.
    float duration = 3.f;
    engine::Ref<engine::Transform> Sprite;
    engine::Ref<engine::Transform> UpLoc;
    engine::Ref<engine::Transform> DownLoc;
};

} // namespace game
