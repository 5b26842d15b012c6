#include "engine/assets/AssetInstantiator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RigidBody.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

namespace {

using engine::BodyType;
using engine::Vector2;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

class PhysicsAssets : public physics_test::PhysicsTest {};

TEST_F(PhysicsAssets, LevelAssetsDeclareCollidersAndBodiesWithTheirFields) {
    auto tree = json::parse(R"({"name": "Level", "children": [
        {"name": "Target", "tag": "PASSIVE_TRIGGER", "layer": 3, "position": [200, 0],
         "components": [{"type": "BoxCollider",
                         "fields": {"size": [150, 120], "offset": [10, 5], "isTrigger": true}}]},
        {"name": "Ball", "components": [{"type": "CircleCollider", "fields": {"radius": 30}},
                                        {"type": "RigidBody", "fields": {
            "bodyType": "Kinematic", "mass": 2.5, "gravityScale": 0, "linearDamping": 1,
            "angularDamping": 0.5, "fixedRotation": true}}]},
        {"name": "Ramp", "components": [{"type": "PolygonCollider", "enabled": false,
                                         "fields": {"points": [[0, 0], [100, 0], [0, 100]]}}]}
    ]})");
    auto result = engine::AssetInstantiator::Instantiate(tree, "Level");
    ASSERT_TRUE(result.Ok()) << (result.errors.empty() ? "" : result.errors.front());
    auto root = result.root->GetTransform();

    auto box = root->Find("Target")->GetSceneObject()->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(box->Size(), (Vector2{150, 120}));
    EXPECT_EQ(box->Offset(), (Vector2{10, 5}));
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(engine::Physics2D::OverlapPoint({280, 60}, 1 << 3), box);
    EXPECT_FALSE(engine::Physics2D::OverlapPoint({280, 60}, 1 << 0));

    auto ball = root->Find("Ball")->GetSceneObject();
    EXPECT_EQ(ball->GetComponent<engine::CircleCollider>()->Radius(), 30.f);
    auto body = ball->GetComponent<engine::RigidBody>();
    EXPECT_EQ(body->Type(), BodyType::Kinematic);
    EXPECT_EQ(body->Mass(), 2.5f);
    EXPECT_EQ(body->GravityScale(), 0.f);
    EXPECT_EQ(body->LinearDamping(), 1.f);
    EXPECT_EQ(body->AngularDamping(), 0.5f);
    EXPECT_TRUE(body->FixedRotation());

    auto ramp = root->Find("Ramp")->GetSceneObject()->GetComponent<engine::PolygonCollider>();
    EXPECT_THAT(ramp->Points(), ElementsAre(Vector2{0, 0}, Vector2{100, 0}, Vector2{0, 100}));
    EXPECT_FALSE(ramp->Enabled());
    EXPECT_FALSE(engine::Physics2D::OverlapPoint({60, 10}));
}

TEST_F(PhysicsAssets, BodyTypesReadByNameOrNumber) {
    struct Row {
        json value;
        BodyType expected;
    };
    const Row rows[] = {{"Dynamic", BodyType::Dynamic},     {"static", BodyType::Static},
                        {"KINEMATIC", BodyType::Kinematic}, {0, BodyType::Dynamic},
                        {1, BodyType::Kinematic},           {2, BodyType::Static}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value.dump());
        json tree = {
            {"name", "Item"},
            {"components", {{{"type", "RigidBody"}, {"fields", {{"bodyType", row.value}}}}}}};
        auto result = engine::AssetInstantiator::Instantiate(tree, "Item");
        ASSERT_TRUE(result.Ok());
        EXPECT_EQ(result.root->GetComponent<engine::RigidBody>()->Type(), row.expected);
    }
}

TEST_F(PhysicsAssets, AnUnknownBodyTypeIsAnErrorNamingTheField) {
    for (json value : {json("Floaty"), json(3), json(-1), json(1.5), json::array()}) {
        SCOPED_TRACE(value.dump());
        json tree = {{"name", "Item"},
                     {"components", {{{"type", "RigidBody"}, {"fields", {{"bodyType", value}}}}}}};
        auto result = engine::AssetInstantiator::Instantiate(tree, "Item");
        EXPECT_FALSE(result.Ok());
        ASSERT_FALSE(result.errors.empty());
        EXPECT_THAT(result.errors.front(), HasSubstr("bodyType"));
        EXPECT_EQ(Log().Count("bodyType"), 1);
        Log().Clear();
    }
}

TEST_F(PhysicsAssets, EveryPhysicsComponentIsRegisteredWithItsFields) {
    struct Row {
        const char* type;
        std::vector<std::string> fields;
    };
    const Row rows[] = {
        {"BoxCollider", {"offset", "isTrigger", "size"}},
        {"CircleCollider", {"offset", "isTrigger", "radius"}},
        {"PolygonCollider", {"offset", "isTrigger", "points"}},
        {"RigidBody",
         {"bodyType", "mass", "gravityScale", "linearDamping", "angularDamping", "fixedRotation"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        const auto* type = engine::ComponentRegistry::Instance().Find(row.type);
        ASSERT_NE(type, nullptr);
        std::vector<std::string> names;
        for (const auto& field : type->Fields()) names.push_back(field.name);
        EXPECT_EQ(names, row.fields);
    }
}

TEST_F(PhysicsAssets, ClonedCollidersKeepTheirShapes) {
    auto original = engine::SceneObject::Create("original");
    original->AddComponent<engine::BoxCollider>(
        engine::BoxCollider::Definition{.size = {40, 60}, .offset = {100, 0}, .isTrigger = true});
    auto copy = engine::Clone(original);
    auto box = copy->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(box->Size(), (Vector2{40, 60}));
    EXPECT_EQ(box->Offset(), (Vector2{100, 0}));
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(engine::Physics2D::OverlapPointAll({100, 25}).size(), 2u);
}

} // namespace
