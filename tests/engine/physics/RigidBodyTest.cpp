#include "engine/physics/RigidBody.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

namespace {

using engine::BodyType;
using engine::Ref;
using engine::RigidBody;
using engine::SceneObject;
using engine::Vector2;
using physics_test::PhysicsTest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Bodies : public PhysicsTest {
protected:
    Ref<RigidBody> Body(const Ref<SceneObject>& object, RigidBody::Definition definition = {}) {
        return object->AddComponent<RigidBody>(definition);
    }
    Vector2 PositionOf(const Ref<SceneObject>& object) {
        return object->GetTransform()->Position().XY();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) PhysicsStep();
    }
};

TEST_F(Bodies, ADynamicBodyFallsUnderGravityAndHitsAStaticCollider) {
    auto floor = Box("floor", {0, -100}, {.size = {1000, 100}});
    auto crate = Box("crate", {0, 300});
    Body(crate);
    bool hit = Engine().RunUntil(
        [&] {
            return std::find(journal.begin(), journal.end(), "crate collision enter floor") !=
                   journal.end();
        },
        3.f);
    ASSERT_TRUE(hit);
    EXPECT_THAT(journal, Contains("floor collision enter crate"));
    for (const auto& line : journal) EXPECT_EQ(line.find("trigger"), std::string::npos) << line;
    Take();
    RunFor(2.f);
    // At rest on the floor's top (y -50) with its half height above it.
    EXPECT_NEAR(PositionOf(crate).y, 0.f, 2.f);
    EXPECT_NEAR(PositionOf(crate).x, 0.f, 0.01f);
    EXPECT_THAT(journal, Contains("crate collision stay floor"));
    Take();
    crate->GetTransform()->SetPosition({0, 500, 0});
    PhysicsStep();
    PhysicsStep();
    EXPECT_THAT(Take(), Contains("crate collision exit floor"));
}

TEST_F(Bodies, GravityScaleAndTheWorldsGravitySetTheFall) {
    struct Row {
        const char* name;
        float gravityScale;
        Vector2 gravity;
        float velocityAfterHalfASecond;
    };
    const Row rows[] = {
        {"default gravity", 1.f, engine::PhysicsWorld::kDefaultGravity, -490.5f},
        {"double scale", 2.f, engine::PhysicsWorld::kDefaultGravity, -981.f},
        {"no gravity", 0.f, engine::PhysicsWorld::kDefaultGravity, 0.f},
        {"weaker world", 1.f, {0.f, -100.f}, -50.f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Physics2D::SetGravity(row.gravity);
        auto ball = SceneObject::Create("ball");
        ball->AddComponent<engine::CircleCollider>();
        auto body = Body(ball, {.gravityScale = row.gravityScale});
        Steps(25);
        EXPECT_NEAR(body->Velocity().y, row.velocityAfterHalfASecond, 0.5f);
        // v t / 2 for a uniform acceleration from rest, plus half a step for Box2D's
        // semi-implicit integration.
        EXPECT_NEAR(PositionOf(ball).y, row.velocityAfterHalfASecond * 0.26f, 1.f);
        engine::Destroy(ball);
        FrameWithoutStep();
    }
}

TEST_F(Bodies, TheDefaultGravityIsNineMetresEightyOnePerSecondSquared) {
    EXPECT_EQ(engine::Physics2D::Gravity(), (Vector2{0, -981}));
}

/// Pushes its body with a constant force on every physics step, as a held arrow button does.
class Pusher : public engine::Component {
public:
    Vector2 force;

protected:
    void OnPhysicsStep() override { GetComponent<RigidBody>()->AddForce(force); }
};

TEST_F(Bodies, ForcesAccelerateByTheirMassAndImpulsesChangeTheVelocityAtOnce) {
    auto heavy = Box("heavy", {0, 0}, {.size = {300, 300}});
    auto light = Box("light", {1000, 0}, {.size = {10, 10}});
    auto heavyBody = Body(heavy, {.mass = 4.f, .gravityScale = 0.f});
    auto lightBody = Body(light, {.mass = 1.f, .gravityScale = 0.f});
    heavy->AddComponent<Pusher>()->force = {400, 0};
    light->AddComponent<Pusher>()->force = {0, 100};
    Steps(50);
    // A mass is its own, whatever the shape's size: 400 / 4 and 100 / 1 for one second.
    EXPECT_NEAR(heavyBody->Velocity().x, 100.f, 0.5f);
    EXPECT_NEAR(lightBody->Velocity().y, 100.f, 0.5f);

    auto puck = SceneObject::Create("puck");
    auto body = Body(puck, {.mass = 2.f, .gravityScale = 0.f});
    body->AddImpulse({100, 0});
    EXPECT_NEAR(body->Velocity().x, 50.f, 1e-3f);
    Steps(50);
    EXPECT_NEAR(PositionOf(puck).x, 50.f, 0.5f);
}

TEST_F(Bodies, LinearDampingSlowsABody) {
    auto free = SceneObject::Create("free");
    auto damped = SceneObject::Create("damped");
    auto freeBody = Body(free, {.gravityScale = 0.f});
    auto dampedBody = Body(damped, {.gravityScale = 0.f, .linearDamping = 2.f});
    freeBody->SetVelocity({100, 0});
    dampedBody->SetVelocity({100, 0});
    Steps(50);
    EXPECT_NEAR(freeBody->Velocity().x, 100.f, 1e-3f);
    EXPECT_LT(dampedBody->Velocity().x, 20.f);
    EXPECT_GT(dampedBody->Velocity().x, 5.f);
}

TEST_F(Bodies, KinematicAndStaticBodiesIgnoreGravity) {
    auto carriage = SceneObject::Create("carriage");
    auto kinematic = Body(carriage, {.type = BodyType::Kinematic});
    kinematic->SetVelocity({100, 0});
    kinematic->SetAngularVelocity(90);
    auto post = SceneObject::Create("post");
    Body(post, {.type = BodyType::Static});
    Steps(50);
    EXPECT_NEAR(PositionOf(carriage).x, 100.f, 0.01f);
    EXPECT_NEAR(PositionOf(carriage).y, 0.f, 0.01f);
    EXPECT_NEAR(carriage->GetTransform()->EulerAngles().z, 90.f, 0.01f);
    EXPECT_EQ(PositionOf(post), (Vector2{0, 0}));
}

TEST_F(Bodies, SwitchingTypesStartsAndStopsTheFall) {
    auto item = SceneObject::Create("item");
    auto body = Body(item, {.type = BodyType::Kinematic});
    Steps(10);
    EXPECT_EQ(PositionOf(item).y, 0.f);
    body->SetType(BodyType::Dynamic);
    Steps(10);
    EXPECT_LT(body->Velocity().y, -100.f);
    // Kinematic keeps the velocity it had; static stops.
    body->SetType(BodyType::Kinematic);
    const float velocity = body->Velocity().y;
    Steps(10);
    EXPECT_FLOAT_EQ(body->Velocity().y, velocity);
    body->SetType(BodyType::Static);
    const Vector2 stopped = PositionOf(item);
    Steps(10);
    EXPECT_EQ(PositionOf(item), stopped);
    EXPECT_EQ(body->Velocity(), (Vector2{0, 0}));
}

TEST_F(Bodies, SettingThePositionTeleportsTheBodyAndKeepsItsVelocity) {
    auto item = SceneObject::Create("item");
    auto body = Body(item, {.gravityScale = 0.f});
    body->SetVelocity({0, -100});
    Steps(10);
    item->GetTransform()->SetPosition({500, 500, 7});
    PhysicsStep();
    EXPECT_NEAR(PositionOf(item).x, 500.f, 0.01f);
    EXPECT_NEAR(PositionOf(item).y, 498.f, 0.01f);
    EXPECT_EQ(item->GetTransform()->Position().z, 7.f);
    EXPECT_NEAR(body->Velocity().y, -100.f, 1e-3f);
}

TEST_F(Bodies, CollidersOnChildrenMoveWithTheirParentsBody) {
    // The dropped item's body sits on its root, the collider on the visible child.
    auto floor = Box("floor", {0, -400}, {.size = {1000, 100}});
    auto root = SceneObject::Create("item");
    auto visual = Box("visual", {0, 180}, {.size = {50, 50}}, root->GetTransform());
    auto body = Body(root);
    ASSERT_TRUE(Engine().RunUntil(
        [&] {
            return std::find(journal.begin(), journal.end(), "visual collision enter floor") !=
                   journal.end();
        },
        3.f));
    RunFor(1.f);
    // The child's bottom rests on the floor's top: root y + 180 - 25 = -350.
    EXPECT_NEAR(PositionOf(root).y, -505.f, 2.f);
    EXPECT_NEAR(PositionOf(visual).y, -325.f, 2.f);
    // Moving the child inside the body reshapes the body at the next step.
    visual->GetTransform()->SetLocalPosition({0, 300, 0});
    RunFor(1.f);
    EXPECT_NEAR(PositionOf(root).y, -625.f, 2.f);
}

TEST_F(Bodies, CollidersOfOneBodyDoNotTouchEachOther) {
    auto root = SceneObject::Create("pair");
    Body(root, {.gravityScale = 0.f});
    Box("left", {0, 0}, {}, root->GetTransform());
    Trigger("right", {50, 0}, root->GetTransform());
    Steps(3);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Bodies, ADisabledBodyLeavesItsCollidersStatic) {
    auto item = Box("item", {0, 0});
    auto body = Body(item);
    Steps(10);
    body->SetEnabled(false);
    EXPECT_EQ(engine::PhysicsWorld::Current().BodyCount(), 0u);
    const Vector2 held = PositionOf(item);
    Steps(10);
    EXPECT_EQ(PositionOf(item), held);
    EXPECT_EQ(engine::Physics2D::OverlapPoint(held), item->GetComponent<engine::Collider>());
    body->SetEnabled(true);
    Steps(10);
    EXPECT_LT(PositionOf(item).y, held.y);
}

TEST_F(Bodies, ARefusedMassIsLoggedAndTheOldOneKept) {
    auto item = SceneObject::Create("item");
    auto body = Body(item, {.mass = 3.f});
    body->SetMass(-1.f);
    EXPECT_EQ(body->Mass(), 3.f);
    EXPECT_EQ(Log().Count("refused the mass"), 1);
    auto bad = SceneObject::Create("bad");
    auto badBody = Body(bad, {.mass = 0.f});
    EXPECT_EQ(badBody->Mass(), 1.f);
    EXPECT_EQ(Log().Count("unusable mass"), 1);
}

TEST_F(Bodies, VelocityAndForcesOnABodyThatIsNotLiveAreKeptOrIgnored) {
    auto item = SceneObject::Create("item");
    item->SetActive(false);
    auto body = Body(item, {.gravityScale = 0.f});
    body->SetVelocity({100, 0});
    body->AddForce({1000, 0});
    EXPECT_EQ(body->Velocity(), (Vector2{100, 0}));
    item->SetActive(true);
    Steps(50);
    EXPECT_NEAR(body->Velocity().x, 100.f, 1e-3f);
    EXPECT_NEAR(PositionOf(item).x, 100.f, 0.01f);
}

} // namespace
