#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

/// A decoration of the mission: its visual is shown exactly when the UI root's
/// `isChristmasUIActive` scene switch is set, as it stands when the component starts.
class ChristmasUIController : public engine::Component {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("visual", &ChristmasUIController::visual);
    }

    engine::Ref<engine::SceneObject> visual;

protected:
    void OnStart() override;
};

} // namespace game
