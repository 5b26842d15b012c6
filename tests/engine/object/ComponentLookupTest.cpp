#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

namespace {

using engine::Ref;
using engine::SceneObject;

class Marker : public engine::Component {
public:
    explicit Marker(int id_ = 0) : id(id_) {}
    int id;
};
class SpecialMarker : public Marker {
public:
    explicit SpecialMarker(int id_) : Marker(id_) {}
};

std::vector<int> Ids(const std::vector<Ref<Marker>>& markers) {
    std::vector<int> ids;
    for (const auto& marker : markers) ids.push_back(marker->id);
    return ids;
}

class ComponentLookup : public testing_support::EngineTest {
protected:
    // root(1) -> a(2, special 3) -> a1(4, inactive)
    //         -> b(5)
    void SetUp() override {
        root = SceneObject::Create("root");
        root->AddComponent<Marker>(1);
        a = SceneObject::Create("a", root->GetTransform());
        a->AddComponent<Marker>(2);
        a->AddComponent<SpecialMarker>(3);
        a1 = SceneObject::Create("a1", a->GetTransform());
        a1->AddComponent<Marker>(4);
        a1->SetActive(false);
        b = SceneObject::Create("b", root->GetTransform());
        b->AddComponent<Marker>(5);
    }
    Ref<SceneObject> root, a, a1, b;
};

TEST_F(ComponentLookup, WalksTheHierarchyInOrderAndSkipsInactiveObjectsUnlessAsked) {
    using testing::ElementsAre;
    EXPECT_THAT(Ids(root->GetComponentsInChildren<Marker>()), ElementsAre(1, 2, 3, 5));
    EXPECT_THAT(Ids(root->GetComponentsInChildren<Marker>(true)), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(Ids(a1->GetComponentsInParent<Marker>(true)), ElementsAre(4, 2, 3, 1));
    EXPECT_THAT(Ids(a1->GetComponentsInParent<Marker>()), ElementsAre(2, 3, 1));
    EXPECT_EQ(a->GetComponent<Marker>()->id, 2);
    EXPECT_EQ(a->GetComponent<SpecialMarker>()->id, 3);
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>()->id, 3);
    EXPECT_FALSE(b->GetComponent<SpecialMarker>());
    EXPECT_EQ(a1->GetComponentInParent<Marker>()->id, 2);
}

TEST_F(ComponentLookup, DestroyedComponentsAreNoLongerFound) {
    engine::Destroy(a->GetComponent<SpecialMarker>());
    Frame();
    EXPECT_FALSE(root->GetComponentInChildren<SpecialMarker>());
    EXPECT_EQ(a->GetComponents<Marker>().size(), 1u);
    engine::Destroy(a->GetTransform());
    Frame();
    EXPECT_TRUE(a);
    EXPECT_EQ(Log().Count("cannot be destroyed on its own"), 1);
}

} // namespace
