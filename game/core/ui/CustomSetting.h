#pragma once

#include "engine/object/SceneObject.h"
#include "game/core/ui/CustomToggle.h"

#include <vector>

namespace game {

/// A settings row: a toggle with an off and an on picture. A click flips the state, shows the
/// matching picture, then reports the new state to the caller's handler.
class CustomSetting : public CustomToggle {
public:
    /// `InitializeToggle` with the row's picture switch as the toggle's handler, then stores
    /// `onClickAdditional` as the row's own handler.
    void InitializeSetting(const engine::Ref<game::GameManager>& gameManager,
                           StateAction onClickAdditional);
    /// Sets the state and its picture; calls no handler. Without both pictures it logs an
    /// error and shows none.
    void SetInitial(bool isEnabled);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomToggle::DescribeFields(fields);
        fields.Add("Images", &CustomSetting::Images);
    }

    /// The caller's handler, beside the toggle's own.
    StateAction OnClickAdditional;
    /// Index 0 shown when off, index 1 when on.
    std::vector<engine::Ref<engine::SceneObject>> Images;

private:
    void ShowPicture(bool isEnabled);
};

} // namespace game
