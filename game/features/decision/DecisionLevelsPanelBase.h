#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "services/haptics/VibrationType.h"

#include <string>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class DecisionLevelsManager;

/// Base of the panels around a running decision level. Enabled: the manager is taken from the
/// root, `Init` and `ToggleEvents(true)` run; disabled or destroyed: `Dispose` and
/// `ToggleEvents(false)`.
class DecisionLevelsPanelBase : public engine::Component {
public:
    virtual void Init() = 0;
    virtual void Dispose() = 0;
    virtual void ToggleEvents(bool isToggled) = 0;

    /// Vibrates when the player's haptics setting is on.
    static void Vibrate(services::VibrationType vibrationType);
    static engine::Sequence PerformHeartBeatEffect(const engine::Ref<engine::Transform>& target,
                                                   float prependInterval);
    /// The translation of `localizedText`, upper-cased when asked, into `text`.
    static void SetText(const std::string& localizedText, const engine::Ref<engine::Text>& text,
                        bool isUpperCase);

    engine::Ref<game::DecisionLevelsManager> DecisionLevelsManager;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
