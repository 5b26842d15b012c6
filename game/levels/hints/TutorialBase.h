#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/levels/mechanics/MechanicType.h"

#include <string>

namespace game {

/// A hand-made tutorial on a template of the tutorial panel: a copy placed in the level replays
/// the level's first hint path with its own hand, without being asked.
class TutorialBase : public engine::Component {
public:
    /// The hand animated by `MechanicType` along the `Locations` of the first hint of the level
    /// manager's current level. Without such a hint (no level, no hint list, an empty one) the
    /// hand stays still and an error names the tutorial.
    void StartTutorial();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("MechanicType", &TutorialBase::MechanicType)
            .Add("LevelName", &TutorialBase::LevelName)
            .Add("Hint", &TutorialBase::Hint);
    }

    /// How the hand moves.
    game::MechanicType MechanicType = game::MechanicType::Draw;
    /// The level name, from the level list, that the tutorial belongs to: the name current when
    /// the create-level event fires.
    std::string LevelName;
    /// The tutorial's hand.
    engine::Ref<engine::Transform> Hint;

protected:
    /// The hand's tweens are killed where they are.
    void OnDestroy() override;
};

/// The four tutorials of the game; each starts itself when its object starts.
class Tutorial_62 : public TutorialBase {
protected:
    void OnStart() override { StartTutorial(); }
};
class Tutorial_69 : public TutorialBase {
protected:
    void OnStart() override { StartTutorial(); }
};
class Tutorial_71 : public TutorialBase {
protected:
    void OnStart() override { StartTutorial(); }
};
class Tutorial_98 : public TutorialBase {
protected:
    void OnStart() override { StartTutorial(); }
};

} // namespace game
