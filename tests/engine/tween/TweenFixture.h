#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenRunner.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorExpectations.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tween_testing {

using testing_support::ExpectNear;

/// An engine with one scene object to move and a journal for callbacks.
class TweenTest : public testing_support::EngineTest {
protected:
    TweenTest() : object(engine::SceneObject::Create("mover")), mover(object->GetTransform()) {}

    engine::TweenRunner& Runner() { return engine::TweenRunner::Current(); }
    /// A callback that writes `label` into the journal.
    std::function<void()> Note(std::string label) {
        return [this, label = std::move(label)] { journal.push_back(label); };
    }
    float X() const { return mover->LocalPosition().x; }

    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::Transform> mover;
    std::vector<std::string> journal;
};

} // namespace tween_testing
