// Stands in for the trivia quiz manager with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

namespace game {

/// The trivia quiz manager.
class TriviaQuizManager : public engine::Component {
public:
    /// Offers the trivia quiz `seconds` after the call when its level has come; trivia is off
    /// for now, so nothing is offered.
    void TryCreateQuizPopup(float seconds) { (void)seconds; }
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}
};

} // namespace game
