#pragma once

#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"

#include <vector>

namespace game {

class MechanicIcon;

/// The HUD strip of mechanic-type icons: it lights the type of the last mechanic the level
/// initialised, since every mechanic publishes its type through the hub when initialised.
class IconDisplay : public CustomBehaviour {
public:
    /// The component step; subscribes `SetIconGreen` to the hub's mechanic-type event.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    /// Every icon's highlight off, then the highlight of the icon at `index` on. An index with
    /// no icon behind it leaves them all off, with an error line.
    void SetIconGreen(int index);
    /// Every icon's highlight off.
    void DeactivateAllIcons();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("MechanicIcons", &IconDisplay::MechanicIcons);
    }

    /// One icon per `MechanicType`, indexed by its value.
    std::vector<engine::Ref<MechanicIcon>> MechanicIcons;

protected:
    void OnDestroy() override;

private:
    engine::SubscriptionToken publishToken_ = 0;
};

} // namespace game
