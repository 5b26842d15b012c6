#include "engine/object/ObjectWorld.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProbeComponent.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <utility>

namespace {

using engine::Ref;
using engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::ProbeComponent;

class Lifecycle : public testing_support::EngineTest {
protected:
    std::vector<std::string> journal;

    Ref<ProbeComponent> AddProbe(const Ref<SceneObject>& object, const std::string& label) {
        return object->AddComponent<ProbeComponent>(label, &journal);
    }
};

TEST_F(Lifecycle, ActiveObjectRunsCreateAndEnableAtOnceAndStartBeforeFirstFrame) {
    auto object = SceneObject::Create("a");
    auto probe = AddProbe(object, "a");
    EXPECT_THAT(journal, ElementsAre("a.create", "a.enable"));
    Frame();
    EXPECT_THAT(journal, ElementsAre("a.create", "a.enable", "a.start"));
    EXPECT_EQ(probe->frames, 1);
}

TEST_F(Lifecycle, InactiveObjectWaitsForActivationInHierarchyOrder) {
    auto parent = SceneObject::Create("p");
    parent->SetActive(false);
    auto child = SceneObject::Create("c", parent->GetTransform());
    AddProbe(parent, "p");
    AddProbe(child, "c");
    EXPECT_THAT(journal, IsEmpty());
    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("p.create", "p.enable", "c.create", "c.enable"));
    journal.clear();
    parent->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("p.disable", "c.disable"));
    journal.clear();
    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("p.enable", "c.enable"));
}

TEST_F(Lifecycle, AnObjectADestroyHandlerCreatesUnderTheDyingTreeIsDestroyedWithIt) {
    auto parent = SceneObject::Create("p");
    auto child = SceneObject::Create("c", parent->GetTransform());
    Ref<SceneObject> late;
    AddProbe(child, "c")->onDestroy = [&] {
        late = SceneObject::Create("late", parent->GetTransform());
        AddProbe(late, "late");
    };
    Frame();
    journal.clear();
    engine::Destroy(parent);
    Frame();
    ASSERT_TRUE(late.Get());
    EXPECT_FALSE(late);
    EXPECT_THAT(journal, ElementsAre("c.disable", "c.destroy", "late.create", "late.enable",
                                     "late.disable", "late.destroy"));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndDisablesFirst) {
    auto object = SceneObject::Create("a");
    auto probe = AddProbe(object, "a");
    Frame();
    journal.clear();
    engine::Destroy(object);
    EXPECT_TRUE(object);
    Frame();
    EXPECT_THAT(journal, ElementsAre("a.disable", "a.destroy"));
    EXPECT_FALSE(object);
    EXPECT_TRUE(object == nullptr);
    EXPECT_FALSE(probe);
}

} // namespace

namespace {

using engine::Ref;
using engine::SceneObject;
using testing::ElementsAre;
using testing_support::ProbeComponent;

class LifecycleOrder : public testing_support::EngineTest {
protected:
    std::vector<std::string> journal;
};

TEST_F(LifecycleOrder, DestroyRequestedInsideACallbackWaitsForTheEndOfThatFrame) {
    auto object = SceneObject::Create("a");
    auto probe = object->AddComponent<ProbeComponent>("a", &journal);
    bool stillThereAfterRequest = false;
    probe->onFrame = [&] {
        engine::Destroy(object);
        stillThereAfterRequest = static_cast<bool>(object) && object->ActiveInHierarchy();
    };
    Frame();
    EXPECT_TRUE(stillThereAfterRequest);
    EXPECT_FALSE(object);
    EXPECT_THAT(journal, ElementsAre("a.create", "a.enable", "a.start", "a.disable", "a.destroy"));
}

TEST_F(LifecycleOrder, DisabledComponentGetsNoFrameAndResumesOnEnable) {
    auto object = SceneObject::Create("a");
    auto probe = object->AddComponent<ProbeComponent>("a", &journal);
    probe->SetEnabled(false);
    Frame();
    EXPECT_EQ(probe->frames, 0);
    probe->SetEnabled(true);
    Frame();
    EXPECT_EQ(probe->frames, 1);
    EXPECT_THAT(journal, ElementsAre("a.create", "a.enable", "a.disable", "a.enable", "a.start"));
}

/// Counts its after-frame calls only; its frame and physics step hooks are the defaults.
class AfterFrameCounter : public engine::Component {
public:
    int afterFrames = 0;

protected:
    void OnAfterFrame() override { ++afterFrames; }
};

/// Overrides nothing itself: its hooks are its base's.
class InheritedProbe : public ProbeComponent {
public:
    InheritedProbe() : ProbeComponent("inherited", nullptr) {}
};

TEST_F(LifecycleOrder, EachStepHookReachesTheComponentsWhoseClassesHaveIt) {
    auto object = SceneObject::Create("a");
    auto counter = object->AddComponent<AfterFrameCounter>();
    auto inherited = object->AddComponent<InheritedProbe>();
    auto probe = object->AddComponent<ProbeComponent>("b", nullptr);
    Engine().RunFor(0.1f);
    // A component left out of one hook still gets the others, every step.
    EXPECT_EQ(counter->afterFrames, probe->frames);
    EXPECT_GT(probe->frames, 1);
    EXPECT_EQ(inherited->frames, probe->frames);
    EXPECT_EQ(inherited->physicsSteps, probe->physicsSteps);
}

TEST_F(LifecycleOrder, PhysicsStepsFollowScaledTime) {
    auto probe = SceneObject::Create("a")->AddComponent<ProbeComponent>("a", nullptr);
    Engine().RunFor(1.f);
    EXPECT_EQ(probe->physicsSteps, 50);
    engine::Time::SetScale(0.5f);
    Engine().RunFor(1.f);
    EXPECT_EQ(probe->physicsSteps, 75);
    engine::Time::SetScale(0.f);
    Engine().RunFor(1.f);
    EXPECT_EQ(probe->physicsSteps, 75);
}

TEST_F(LifecycleOrder, StaleReferenceWritesOneErrorLinePerCallAndDoesNothing) {
    auto object = SceneObject::Create("gone");
    engine::Destroy(object);
    Frame();
    Log().Clear();
    object->SetActive(true);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 1);
    EXPECT_EQ(Log().Count("'gone' has been destroyed"), 1);
    EXPECT_FALSE(object->ActiveInHierarchy());
}

TEST_F(LifecycleOrder, NullReferenceInsideACallbackIsLoggedNotFatal) {
    auto probe = SceneObject::Create("a")->AddComponent<ProbeComponent>("a", nullptr);
    Ref<SceneObject> never;
    probe->onFrame = [&] { never->SetActive(false); };
    Frame();
    Frame();
    EXPECT_EQ(probe->frames, 2);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Exception), 2);
}

} // namespace

namespace {

using engine::SceneObject;
using testing_support::ProbeComponent;

/// Three probes "a", "b" and "c" on objects of their own, in that order, after their first
/// frame. The test holds no reference to them, so that nothing but the engine keeps them.
struct DispatchScene {
    std::vector<std::string> journal;
    std::vector<SceneObject*> objects;
    std::vector<ProbeComponent*> probes;

    ProbeComponent* AddProbe(SceneObject& object, const std::string& label) {
        auto probe = object.AddComponent<ProbeComponent>(label, &journal);
        probe->onFrame = [this, label] { journal.push_back(label + ".frame"); };
        return probe.Get();
    }
    static void DestroyNow(SceneObject* object) {
        engine::ObjectWorld::Current().DestroyNow(
            std::static_pointer_cast<SceneObject>(object->shared_from_this()));
    }
};

struct DispatchRow {
    const char* name;
    std::function<void(DispatchScene&)> prepare;
    /// What "a" does in its next frame.
    std::function<void(DispatchScene&)> act;
    /// The journal of that frame, "|", and the journal of the frame after.
    std::vector<std::string> journal;
};

void PrintTo(const DispatchRow& row, std::ostream* os) {
    *os << row.name;
}

class DispatchDuringAFrame : public testing_support::EngineTest,
                             public testing::WithParamInterface<DispatchRow> {
protected:
    /// A member, since shutdown still calls into it.
    DispatchScene scene;
};

TEST_P(DispatchDuringAFrame, LaterCallsFollowWhatACallbackChanged) {
    for (const char* label : {"a", "b", "c"}) {
        auto object = SceneObject::Create(label);
        scene.objects.push_back(object.Get());
        scene.probes.push_back(scene.AddProbe(*object, label));
    }
    Frame();
    if (GetParam().prepare) GetParam().prepare(scene);
    scene.journal.clear();
    auto record = scene.probes[0]->onFrame;
    bool acted = false;
    scene.probes[0]->onFrame = [&, record] {
        record();
        if (!std::exchange(acted, true)) GetParam().act(scene);
    };
    Frame();
    scene.journal.push_back("|");
    Frame();
    EXPECT_THAT(scene.journal, testing::ElementsAreArray(GetParam().journal));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DispatchDuringAFrame,
    testing::Values(
        DispatchRow{
            "ItsOwnObjectDestroyedAtOnce",
            nullptr,
            [](DispatchScene& s) { DispatchScene::DestroyNow(s.objects[0]); },
            {"a.frame", "a.disable", "a.destroy", "b.frame", "c.frame", "|", "b.frame", "c.frame"}},
        DispatchRow{"ALaterObjectDestroyedAtOnce",
                    nullptr,
                    [](DispatchScene& s) { DispatchScene::DestroyNow(s.objects[1]); },
                    {"a.frame", "b.disable", "b.destroy", "c.frame", "|", "a.frame", "c.frame"}},
        DispatchRow{"ALaterComponentDisabled",
                    nullptr,
                    [](DispatchScene& s) { s.probes[1]->SetEnabled(false); },
                    {"a.frame", "b.disable", "c.frame", "|", "a.frame", "c.frame"}},
        DispatchRow{"AComponentAddedStartsNextFrameLast",
                    nullptr,
                    [](DispatchScene& s) { s.AddProbe(*s.objects[0], "d"); },
                    {"a.frame", "d.create", "d.enable", "b.frame", "c.frame", "|", "d.start",
                     "a.frame", "b.frame", "c.frame", "d.frame"}},
        DispatchRow{"AReEnabledComponentWaitsAndRejoinsLast",
                    [](DispatchScene& s) { s.probes[1]->SetEnabled(false); },
                    [](DispatchScene& s) { s.probes[1]->SetEnabled(true); },
                    {"a.frame", "b.enable", "c.frame", "|", "a.frame", "c.frame", "b.frame"}}),
    [](const testing::TestParamInfo<DispatchRow>& tested) { return tested.param.name; });

} // namespace
