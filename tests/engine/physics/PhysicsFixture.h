#pragma once

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace physics_test {

/// Writes "<object> <trigger|collision> <enter|stay|exit> <other object>" into a shared journal.
class ContactRecorder : public engine::Component {
public:
    explicit ContactRecorder(std::vector<std::string>* journal) : journal_(journal) {}

protected:
    void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override {
        Record("trigger enter", other);
    }
    void OnTriggerStay(const engine::Ref<engine::Collider>& other) override {
        Record("trigger stay", other);
    }
    void OnTriggerExit(const engine::Ref<engine::Collider>& other) override {
        Record("trigger exit", other);
    }
    void OnCollisionEnter(const engine::Ref<engine::Collider>& other) override {
        Record("collision enter", other);
    }
    void OnCollisionStay(const engine::Ref<engine::Collider>& other) override {
        Record("collision stay", other);
    }
    void OnCollisionExit(const engine::Ref<engine::Collider>& other) override {
        Record("collision exit", other);
    }

private:
    void Record(const char* what, const engine::Ref<engine::Collider>& other) {
        journal_->push_back(DisplayName() + " " + what + " " +
                            (other ? other->DisplayName() : std::string("(gone)")));
    }
    std::vector<std::string>* journal_;
};

/// An engine with helpers that place box colliders and run exact physics steps.
class PhysicsTest : public testing_support::EngineTest {
protected:
    std::vector<std::string> journal;

    /// Physics never reaches through a destroyed object, which would write an error line.
    void TearDown() override {
        EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 0);
        EXPECT_EQ(Log().Count(engine::LogSeverity::Exception), 0);
        testing_support::EngineTest::TearDown();
        EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 0);
    }

    /// An object at `position` with a box collider and a contact recorder.
    engine::Ref<engine::SceneObject> Box(const std::string& name, engine::Vector2 position,
                                         engine::BoxCollider::Definition box = {},
                                         engine::Ref<engine::Transform> parent = {}) {
        auto object = engine::SceneObject::Create(name, parent);
        object->GetTransform()->SetPosition(engine::Vector3(position));
        object->AddComponent<engine::BoxCollider>(box);
        object->AddComponent<ContactRecorder>(&journal);
        return object;
    }
    engine::Ref<engine::SceneObject> Trigger(const std::string& name, engine::Vector2 position,
                                             engine::Ref<engine::Transform> parent = {}) {
        return Box(name, position, {.isTrigger = true}, parent);
    }

    /// One frame that runs exactly one physics step.
    void PhysicsStep() { Engine().Step(engine::Time::PhysicsStep()); }
    /// One frame that runs no physics step.
    void FrameWithoutStep() { Engine().Step(0.f); }
    /// The journal since the last call.
    std::vector<std::string> Take() {
        auto taken = std::move(journal);
        journal.clear();
        return taken;
    }
};

} // namespace physics_test
