// Stands in for the hints bookkeeping with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"
#include "game/services/hints/HintType.h"

#include <functional>

namespace game {

/// The hints bookkeeping.
class HintManager : public engine::Component {
public:
    /// Reaches the root through its static instance.
    void Init() { SetHintType(); }
    /// No level offers a hint yet.
    bool CanActivateHint() const { return false; }
    /// No hint is owned yet.
    int CurrentHintAmount() const { return 0; }
    /// With no free and no owned hint, a hint costs a rewarded video.
    void SetHintType();
    /// Spends nothing yet.
    void UseHint() {}
    HintType CurrentHintType() const { return hintType_; }

    engine::Event<> onCloseHintButton;
    engine::Event<> onSubtractHint;
    engine::Event<> onUpdateText;
    engine::Event<int> onRemoveHint;
    /// Assigned, not combined.
    std::function<void(HintType)> onSetHintType;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

private:
    HintType hintType_ = HintType::Rewarded;
};

} // namespace game
