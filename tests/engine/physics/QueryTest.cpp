#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PolygonCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Physics2D;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using physics_test::PhysicsTest;

class Queries : public PhysicsTest {};

std::string NameOf(const Ref<Collider>& collider) {
    return collider ? collider->DisplayName() : "none";
}

TEST_F(Queries, ARaycastSkipsItsCaster) {
    auto man = Box("man", {0, 0});
    auto woman = Trigger("woman", {300, 0});
    const Collider* self = man->GetComponent<Collider>().Get();

    auto blocked = Physics2D::Raycast({0, 0}, {1, 0}, 500);
    EXPECT_EQ(NameOf(blocked.collider), "man");
    EXPECT_EQ(blocked.distance, 0.f);
    EXPECT_EQ(blocked.normal, (Vector2{-1, 0}));

    auto hit = Physics2D::Raycast({0, 0}, {1, 0}, 500, Physics2D::kAllLayers, {self});
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider), "woman");
    EXPECT_NEAR(hit.distance, 250.f, 0.01f);
    EXPECT_NEAR(hit.point.x, 250.f, 0.01f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-4f);

    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 200, Physics2D::kAllLayers, {self}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 500, Physics2D::kAllLayers, {self}));
}

TEST_F(Queries, ALayerMaskSelectsObjectsByTheirLayer) {
    auto near = Box("near", {200, 0});
    auto far = Box("far", {400, 0});
    near->SetLayer(8);
    far->SetLayer(0);
    struct Row {
        const char* name;
        int mask;
        const char* ray;
        const char* point;
    };
    const Row rows[] = {
        {"every layer", Physics2D::kAllLayers, "near", "near"},
        {"layer 8 only", 1 << 8, "near", "near"},
        {"all but layer 8", ~(1 << 8), "far", "none"},
        {"layer 0 only", 1 << 0, "far", "none"},
        {"no layer", 0, "none", "none"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, 1000, row.mask).collider), row.ray);
        EXPECT_EQ(NameOf(Physics2D::OverlapPoint({200, 0}, row.mask)), row.point);
    }
}

struct PlacementRow {
    const char* name;
    std::function<Ref<Collider>(const Ref<SceneObject>& object)> build;
    Vector2 inside;
    Vector2 outside;
};

TEST_F(Queries, PointQueriesFollowRotationScaleOffsetAndParents) {
    auto box = [](Vector2 size, Vector2 offset) {
        return [=](const Ref<SceneObject>& object) -> Ref<Collider> {
            return object->AddComponent<BoxCollider>(
                BoxCollider::Definition{.size = size, .offset = offset});
        };
    };
    auto placed = [](Vector3 position, Vector3 euler, Vector3 scale, auto inner) {
        return [=](const Ref<SceneObject>& object) {
            auto transform = object->GetTransform();
            transform->SetLocalPosition(position);
            transform->SetLocalEulerAngles(euler);
            transform->SetLocalScale(scale);
            return inner(object);
        };
    };
    const Vector3 one = Vector3::One();
    const PlacementRow rows[] = {
        {"offset box", box({100, 100}, {100, 0}), {140, 40}, {0, 0}},
        {"moved box", placed({-300, 200, 0}, {}, one, box({100, 100}, {})), {-260, 160}, {0, 0}},
        {"rotated box", placed({}, {0, 0, 45}, one, box({200, 20}, {})), {60, 60}, {70, 0}},
        {"scaled box", placed({}, {}, {2, 1, 1}, box({100, 100}, {})), {95, 0}, {0, 60}},
        {"rotated offset",
         placed({}, {0, 0, 90}, one, box({20, 20}, {100, 0})),
         {0, 100},
         {100, 0}},
        {"mirrored offset",
         placed({}, {0, 180, 0}, one, box({20, 20}, {100, 0})),
         {-100, 0},
         {100, 0}},
        {"circle on a stretched object",
         placed({}, {}, {1, 3, 1},
                [](const Ref<SceneObject>& object) -> Ref<Collider> {
                    return object->AddComponent<engine::CircleCollider>(
                        engine::CircleCollider::Definition{.radius = 50, .offset = {0, 100}});
                }),
         {0, 440},
         {0, 140}},
        {"concave polygon",
         [](const Ref<SceneObject>& object) -> Ref<Collider> {
             return object->AddComponent<engine::PolygonCollider>(
                 engine::PolygonCollider::Definition{
                     .points = {{0, 0}, {200, 0}, {200, 50}, {50, 50}, {50, 200}, {0, 200}}});
         },
         {25, 150},
         {150, 150}},
        {"clockwise polygon with an offset",
         [](const Ref<SceneObject>& object) -> Ref<Collider> {
             return object->AddComponent<engine::PolygonCollider>(
                 engine::PolygonCollider::Definition{.points = {{0, 0}, {0, 100}, {100, 0}},
                                                     .offset = {-500, 0}});
         },
         {-480, 20},
         {-420, 80}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto object = SceneObject::Create("shape");
        auto collider = row.build(object);
        EXPECT_TRUE(collider->OverlapPoint(row.inside));
        EXPECT_FALSE(collider->OverlapPoint(row.outside));
        EXPECT_EQ(Physics2D::OverlapPoint(row.inside), collider);
        EXPECT_TRUE(Physics2D::OverlapPointAll(row.outside).empty());
        engine::Destroy(object);
        FrameWithoutStep();
    }
}

TEST_F(Queries, AChildColliderFollowsARotatedScaledParent) {
    auto parent = SceneObject::Create("parent");
    parent->GetTransform()->SetPosition({100, 0, 0});
    parent->GetTransform()->SetEulerAngles({0, 0, 90});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    auto child = Box("child", {}, {.size = {20, 20}, .offset = {50, 0}}, parent->GetTransform());
    child->GetTransform()->SetLocalPosition({});
    // The offset (50, 0) doubles to 100 and turns to (0, 100) around the parent.
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({100, 100})), "child");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({100, 115})), "child");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({100, 125})), "none");
}

TEST_F(Queries, QueriesSeeMovesAndShapeChangesAtOnce) {
    auto item = Box("item", {0, 0});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 0})), "item");
    item->GetTransform()->SetPosition({500, 0, 0});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 0})), "none");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({500, 0})), "item");
    item->GetComponent<BoxCollider>()->SetSize({400, 400});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({680, 0})), "item");
    item->GetComponent<BoxCollider>()->SetOffset({-1000, 0});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({-500, 0})), "item");
}

TEST_F(Queries, OverlapsComeInTheOrderTheCollidersBecameLive) {
    auto first = Box("first", {0, 0});
    auto second = Trigger("second", {10, 0});
    auto third = Box("third", {-10, 0});
    auto all = Physics2D::OverlapPointAll({0, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(NameOf(all[0]), "first");
    EXPECT_EQ(NameOf(all[1]), "second");
    EXPECT_EQ(NameOf(all[2]), "third");
    first->GetComponent<Collider>()->SetEnabled(false);
    first->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 0})), "second");
}

TEST_F(Queries, RaysWithoutDirectionOrLengthFindWhatIsUnderTheOrigin) {
    auto flower = Trigger("flower", {0, 300});
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 300}, {0, 0}, 0).collider), "flower");
    EXPECT_EQ(Physics2D::Raycast({0, 300}, {0, 0}, 0).normal, (Vector2{0, 0}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 100));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 0));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, -10));
}

TEST_F(Queries, AnUnlimitedRayReachesFarColliders) {
    auto closet = Box("Closet", {0, -5000});
    auto hit = Physics2D::Raycast({0, 0}, {0, -3}, Physics2D::kUnlimited);
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider), "Closet");
    EXPECT_NEAR(hit.distance, 4950.f, 0.1f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
}

TEST_F(Queries, BadRayInputAnswersNoHit) {
    auto wall = Box("wall", {100, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics2D::Raycast({nan, 0}, {1, 0}, 500));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {nan, 0}, 500));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, nan));
}

TEST_F(Queries, TheNearestOfSeveralCollidersIsHit) {
    auto far = Box("far", {600, 0});
    auto near = Box("near", {300, 0});
    auto hit = Physics2D::Raycast({0, 0}, {1, 0}, 1000);
    EXPECT_EQ(NameOf(hit.collider), "near");
    EXPECT_NEAR(hit.distance, 250.f, 0.01f);
}

TEST_F(Queries, TooSmallShapesAreReportedOnceAndTouchNothing) {
    auto speck = Box("speck", {0, 0}, {.size = {0.1f, 0.1f}});
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    PhysicsStep();
    PhysicsStep();
    EXPECT_EQ(Log().Count("too small or flat"), 1);
    auto flat = SceneObject::Create("flat");
    flat->AddComponent<engine::PolygonCollider>(
        engine::PolygonCollider::Definition{.points = {{0, 0}, {100, 0}, {200, 0}}});
    PhysicsStep();
    EXPECT_EQ(Log().Count("too small or flat"), 2);
}

TEST_F(Queries, The3DRayQueryAnswersNoHit) {
    auto wall = Box("wall", {100, 0});
    EXPECT_FALSE(engine::Physics3D::Raycast({0, 0, 0}, {1, 0, 0}, 1000));
}

} // namespace
