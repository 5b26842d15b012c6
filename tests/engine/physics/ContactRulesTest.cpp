#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using physics_test::PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

class ContactRules : public PhysicsTest {};

TEST_F(ContactRules, EnterOnTheFirstStepWithAnOverlapStayLaterExitWhenItEnds) {
    auto target = Trigger("target", {0, 0});
    auto item = Box("item", {300, 0});
    PhysicsStep();
    EXPECT_THAT(Take(), IsEmpty());

    item->GetTransform()->SetPosition({60, 0, 0});
    PhysicsStep();
    EXPECT_THAT(Take(), ElementsAre("target trigger enter item", "item trigger enter target"));
    PhysicsStep();
    PhysicsStep();
    EXPECT_THAT(Take(), ElementsAre("target trigger stay item", "item trigger stay target",
                                    "target trigger stay item", "item trigger stay target"));
    item->GetTransform()->SetPosition({300, 0, 0});
    PhysicsStep();
    EXPECT_THAT(Take(), ElementsAre("target trigger exit item", "item trigger exit target"));
    PhysicsStep();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ContactRules, AnExitFiresOnLeavingAnyColliderTaggedOrNot) {
    for (const char* tag : {"Untagged", "PASSIVE_TRIGGER", "ACTIVE_MECHANIC", "Decor"}) {
        SCOPED_TRACE(tag);
        auto other = Box("other", {0, 0});
        other->SetTag(tag);
        auto item = Trigger("item", {50, 0});
        PhysicsStep();
        Take();
        item->GetTransform()->SetPosition({500, 0, 0});
        PhysicsStep();
        EXPECT_THAT(Take(), ElementsAre("other trigger exit item", "item trigger exit other"));
        engine::Destroy(other);
        engine::Destroy(item);
        FrameWithoutStep();
    }
}

TEST_F(ContactRules, SettingAPositionEndsATouchOnlyAtTheNextPhysicsStep) {
    auto target = Trigger("target", {0, 0});
    auto item = Box("item", {50, 0});
    PhysicsStep();
    Take();
    item->GetTransform()->SetPosition({500, 0, 0});
    FrameWithoutStep();
    EXPECT_THAT(Take(), IsEmpty());
    PhysicsStep();
    EXPECT_THAT(Take(), ElementsAre("target trigger exit item", "item trigger exit target"));
}

TEST_F(ContactRules, ExitsOfAStepComeBeforeItsEnters) {
    // An item that moves from one target onto another in one step leaves the first before it
    // enters the second, so "the target touched now" ends up being the second.
    auto first = Trigger("first", {0, 0});
    auto second = Trigger("second", {400, 0});
    auto item = Box("item", {50, 0});
    PhysicsStep();
    Take();
    item->GetTransform()->SetPosition({450, 0, 0});
    PhysicsStep();
    EXPECT_THAT(Take(), ElementsAre("first trigger exit item", "item trigger exit first",
                                    "second trigger enter item", "item trigger enter second"));
}

struct SwitchOff {
    const char* name;
    std::function<void(const Ref<SceneObject>& target, const Ref<SceneObject>& parent)> apply;
};

TEST_F(ContactRules, SwitchingOffOrDestroyingEitherSideIsAnExitForBothByTheNextStep) {
    const SwitchOff rows[] = {
        {"collider disabled",
         [](auto& target, auto&) {
             target->template GetComponent<engine::Collider>()->SetEnabled(false);
         }},
        {"object switched off", [](auto& target, auto&) { target->SetActive(false); }},
        {"parent switched off", [](auto&, auto& parent) { parent->SetActive(false); }},
        {"collider destroyed",
         [](auto& target, auto&) {
             engine::Destroy(target->template GetComponent<engine::Collider>());
         }},
        {"object destroyed", [](auto& target, auto&) { engine::Destroy(target); }},
        {"parent destroyed", [](auto&, auto& parent) { engine::Destroy(parent); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto parent = SceneObject::Create("parent");
        auto target = Trigger("target", {0, 0}, parent->GetTransform());
        auto item = Box("item", {50, 0});
        PhysicsStep();
        Take();

        row.apply(target, parent);
        PhysicsStep();
        std::vector<std::string> exits;
        for (const auto& line : Take()) {
            if (line.find("exit") != std::string::npos) exits.push_back(line);
        }
        EXPECT_THAT(exits, ElementsAre("target trigger exit item", "item trigger exit target"));
        EXPECT_EQ(engine::PhysicsWorld::Current().ColliderCount(), 1u);
        PhysicsStep();
        EXPECT_THAT(Take(), IsEmpty());
        if (parent) engine::Destroy(parent);
        engine::Destroy(item);
        FrameWithoutStep();
        Take();
    }
}

TEST_F(ContactRules, SwitchingTheOtherSideOffIsAnExitForBothToo) {
    auto target = Trigger("target", {0, 0});
    auto item = Box("item", {50, 0});
    PhysicsStep();
    Take();
    item->GetComponent<engine::Collider>()->SetEnabled(false);
    PhysicsStep();
    EXPECT_THAT(Take(), ElementsAre("target trigger exit item", "item trigger exit target"));
}

TEST_F(ContactRules, AnOverlapPresentWhenAnObjectIsCreatedOrActivatedIsAnEnterAtTheNextStep) {
    struct Row {
        const char* name;
        std::function<Ref<SceneObject>()> arrive;
    };
    // Each item is kept out for one step, then brought in.
    auto target = Trigger("target", {0, 0});
    PhysicsStep();
    const Row rows[] = {
        {"created",
         [this] {
             return Box("item", {50, 0});
         }},
        {"activated",
         [this] {
             auto item = Box("item", {50, 0});
             item->SetActive(false);
             PhysicsStep();
             item->SetActive(true);
             return item;
         }},
        {"collider enabled",
         [this] {
             auto item = Box("item", {50, 0});
             item->GetComponent<engine::Collider>()->SetEnabled(false);
             PhysicsStep();
             item->GetComponent<engine::Collider>()->SetEnabled(true);
             return item;
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto item = row.arrive();
        EXPECT_THAT(Take(), IsEmpty());
        FrameWithoutStep();
        EXPECT_THAT(Take(), IsEmpty());
        PhysicsStep();
        EXPECT_THAT(Take(), ElementsAre("target trigger enter item", "item trigger enter target"));
        engine::Destroy(item);
        FrameWithoutStep();
        Take();
    }
}

TEST_F(ContactRules, InactiveObjectsDetectNothing) {
    auto target = Trigger("target", {0, 0});
    auto item = Box("item", {50, 0});
    item->SetActive(false);
    auto hidden = Trigger("hidden", {-50, 0});
    hidden->GetComponent<engine::Collider>()->SetEnabled(false);
    for (int i = 0; i < 3; ++i) PhysicsStep();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(item->GetComponent<engine::Collider>()->OverlapPoint({50, 0}));
}

TEST_F(ContactRules, StaticTriggersAndStaticCollidersTouchWithoutRigidBodies) {
    // Level items are moved by setting positions and carry no rigid body; triggers among them
    // still touch, whether the other side is a trigger or solid.
    auto target = Trigger("target", {0, 0});
    auto trigger = Trigger("trigger", {80, 0});
    auto solid = Box("solid", {-80, 0});
    PhysicsStep();
    EXPECT_THAT(Take(), ElementsAre("target trigger enter trigger", "trigger trigger enter target",
                                    "target trigger enter solid", "solid trigger enter target"));
}

TEST_F(ContactRules, TwoSolidStaticCollidersDoNotCollide) {
    auto a = Box("a", {0, 0});
    auto b = Box("b", {50, 0});
    PhysicsStep();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ContactRules, ShapesThatShareAnEdgeTouch) {
    // Exactly adjacent boxes touch; a hair's breadth apart they do not.
    auto target = Trigger("target", {0, 0});
    auto item = Box("item", {100, 0});
    PhysicsStep();
    EXPECT_EQ(Take().size(), 2u);
    item->GetTransform()->SetPosition({100.5f, 0, 0});
    PhysicsStep();
    EXPECT_THAT(Take(), ElementsAre("target trigger exit item", "item trigger exit target"));
}

/// Switches a collider's object off from inside its enter callback.
class SwitchOffOnEnter : public engine::Component {
protected:
    void OnTriggerEnter(const Ref<engine::Collider>& other) override {
        other->GetSceneObject()->SetActive(false);
    }
};

TEST_F(ContactRules, ASwitchOffInsideACallbackIsReportedInTheSameDelivery) {
    auto pen = Trigger("pen", {0, 0});
    pen->AddComponent<SwitchOffOnEnter>();
    auto target = Box("target", {50, 0});
    PhysicsStep();
    EXPECT_THAT(Take(), ElementsAre("pen trigger enter target", "target trigger enter pen",
                                    "pen trigger exit target", "target trigger exit pen"));
    target->SetActive(true);
    PhysicsStep();
    EXPECT_THAT(Take(), ElementsAre("pen trigger enter target", "target trigger enter pen",
                                    "pen trigger exit target", "target trigger exit pen"));
}

TEST_F(ContactRules, ComponentsOfBothObjectsHearAndNothingReachesDestroyedOnes) {
    auto target = Trigger("target", {0, 0});
    target->AddComponent<physics_test::ContactRecorder>(&journal);
    auto item = Box("item", {50, 0});
    PhysicsStep();
    EXPECT_THAT(Take(), ElementsAre("target trigger enter item", "target trigger enter item",
                                    "item trigger enter target"));
    engine::Destroy(target->GetComponents<physics_test::ContactRecorder>().front());
    FrameWithoutStep();
    PhysicsStep();
    EXPECT_THAT(Take(), ElementsAre("target trigger stay item", "item trigger stay target"));
}

} // namespace
