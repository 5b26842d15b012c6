#include "engine/object/Transform.h"

#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorExpectations.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;

class TransformTest : public testing_support::EngineTest {};

TEST_F(TransformTest, WorldPlacementComposesThroughParents) {
    auto parent = SceneObject::Create("parent");
    parent->GetTransform()->SetPosition({100, 0, 0});
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    auto child = SceneObject::Create("child", parent->GetTransform());
    child->GetTransform()->SetLocalPosition({10, 0, 0});
    ExpectNear(child->GetTransform()->Position(), {100, 20, 0});
    child->GetTransform()->SetPosition({0, 0, 0});
    ExpectNear(child->GetTransform()->LocalPosition(), {0, 50, 0});
    ExpectNear(child->GetTransform()->EulerAngles(), {0, 0, 90});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    auto a = SceneObject::Create("a");
    a->GetTransform()->SetPosition({50, 50, 0});
    auto b = SceneObject::Create("b");
    b->GetTransform()->SetPosition({10, 0, 0});
    b->GetTransform()->SetParent(a->GetTransform(), true);
    ExpectNear(b->GetTransform()->Position(), {10, 0, 0});
    ExpectNear(b->GetTransform()->LocalPosition(), {-40, -50, 0});
    auto c = SceneObject::Create("c");
    c->GetTransform()->SetPosition({10, 0, 0});
    c->GetTransform()->SetParent(a->GetTransform(), false);
    ExpectNear(c->GetTransform()->Position(), {60, 50, 0});
}

TEST_F(TransformTest, WorldValuesFollowEachChangeAboveOnceRead) {
    auto root = SceneObject::Create("root");
    auto middle = SceneObject::Create("middle", root->GetTransform());
    auto leaf = SceneObject::Create("leaf", middle->GetTransform());
    auto other = SceneObject::Create("other");
    other->GetTransform()->SetPosition({0, -5, 0});
    leaf->GetTransform()->SetLocalPosition({1, 0, 0});
    struct Row {
        const char* change;
        std::function<void()> apply;
        Vector3 position;
        float turn;
        Vector3 scale;
    };
    const Row rows[] = {
        {"none", [] {}, {1, 0, 0}, 0, {1, 1, 1}},
        {"the root moves",
         [&] {
             root->GetTransform()->SetPosition({10, 0, 0});
         },
         {11, 0, 0},
         0,
         {1, 1, 1}},
        {"the middle turns",
         [&] {
             middle->GetTransform()->SetLocalEulerAngles({0, 0, 90});
         },
         {10, 1, 0},
         90,
         {1, 1, 1}},
        {"the root scales",
         [&] {
             root->GetTransform()->SetLocalScale({2, 2, 1});
         },
         {10, 2, 0},
         90,
         {2, 2, 1}},
        {"the middle changes parent",
         [&] { middle->GetTransform()->SetParent(other->GetTransform(), false); },
         {0, -4, 0},
         90,
         {1, 1, 1}},
        {"the new parent moves",
         [&] {
             other->GetTransform()->SetPosition({0, -6, 0});
         },
         {0, -5, 0},
         90,
         {1, 1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.change);
        row.apply();
        const auto transform = leaf->GetTransform();
        ExpectNear(transform->Position(), row.position);
        EXPECT_NEAR(transform->EulerAngles().z, row.turn, 1e-3f);
        ExpectNear(transform->LossyScale(), row.scale);
    }
}

TEST_F(TransformTest, ChildrenAreOrderedAndFoundByNameOrPath) {
    auto root = SceneObject::Create("Root");
    auto mechanics = SceneObject::Create("Mechanics", root->GetTransform());
    auto drag = SceneObject::Create("Drag_0", mechanics->GetTransform());
    SceneObject::Create("Other", root->GetTransform());
    EXPECT_EQ(root->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(root->GetTransform()->GetChild(0)->GetSceneObject(), mechanics);
    EXPECT_EQ(root->GetTransform()->Find("Mechanics/Drag_0")->GetSceneObject(), drag);
    EXPECT_FALSE(root->GetTransform()->Find("Mechanics/Missing"));
    EXPECT_FALSE(root->GetTransform()->GetChild(5));
    EXPECT_EQ(Log().Count("out of range"), 1);
    EXPECT_EQ(SceneObject::Find("Root/Mechanics/Drag_0"), drag);
    EXPECT_EQ(SceneObject::Find("Drag_0"), drag);
    mechanics->SetActive(false);
    EXPECT_FALSE(SceneObject::Find("Drag_0"));
    root->GetTransform()->GetChild(1)->SetAsFirstSibling();
    EXPECT_EQ(root->GetTransform()->GetChild(0)->GetSceneObject()->Name(), "Other");
}

TEST_F(TransformTest, TheHierarchyPathIsThePathFindAccepts) {
    auto root = SceneObject::Create("Root");
    auto mechanics = SceneObject::Create("Mechanics", root->GetTransform());
    auto drag = SceneObject::Create("Drag_0", mechanics->GetTransform());
    EXPECT_EQ(root->HierarchyPath(), "Root");
    EXPECT_EQ(drag->HierarchyPath(), "Root/Mechanics/Drag_0");
    EXPECT_EQ(SceneObject::Find(drag->HierarchyPath()), drag);
    drag->GetTransform()->SetParent({});
    EXPECT_EQ(drag->HierarchyPath(), "Drag_0");
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 0);
}

TEST_F(TransformTest, ParentingUnderADescendantIsRefused) {
    auto a = SceneObject::Create("a");
    auto b = SceneObject::Create("b", a->GetTransform());
    a->GetTransform()->SetParent(b->GetTransform());
    EXPECT_EQ(b->GetTransform()->Parent(), a->GetTransform());
    EXPECT_FALSE(a->GetTransform()->Parent());
    EXPECT_EQ(Log().Count("descendant"), 1);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    auto inactive = SceneObject::Create("inactive");
    inactive->SetActive(false);
    auto object = SceneObject::Create("object");
    object->GetTransform()->SetParent(inactive->GetTransform());
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(object->ActiveInHierarchy());
}

} // namespace
