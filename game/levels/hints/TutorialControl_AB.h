#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/routine/Routine.h"
#include "game/core/MonoSingleton.h"

namespace game {

/// The remote switch of the tutorials: read once, 3 s after the singleton started, from the
/// Admost remote boolean "TutorialPanelEnabled" (default false); false until then and
/// unchanged afterwards.
class TutorialControl_AB : public MonoSingleton<TutorialControl_AB> {
public:
    /// Seconds between the start and the read.
    static constexpr double kReadDelaySeconds = 3.0;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

    bool TutorialPanelEnabled = false;

protected:
    void OnStart() override;

private:
    engine::Routine ReadSwitch();
};

} // namespace game
