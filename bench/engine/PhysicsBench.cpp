#include "engine/Engine.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

/// Counts the trigger reports it hears, as a level item's extras would react to them.
class TouchCounter : public engine::Component {
public:
    int touches = 0;

protected:
    void OnTriggerEnter(const engine::Ref<engine::Collider>&) override { ++touches; }
    void OnTriggerStay(const engine::Ref<engine::Collider>&) override { ++touches; }
    void OnTriggerExit(const engine::Ref<engine::Collider>&) override { ++touches; }
};

/// A level's worth of still targets and obstacles (no rigid bodies) with 20 dragged items
/// moved by setting their positions every step, sweeping across them.
void OnePhysicsStepWith200StaticCollidersAnd20MovingTriggers(benchmark::State& state) {
    engine::EngineLog::SetEcho(false);
    engine::Engine engine;
    auto& world = engine::PhysicsWorld::Current();
    for (int i = 0; i < 200; ++i) {
        auto object = engine::SceneObject::Create("target");
        object->GetTransform()->SetPosition({-950.f + static_cast<float>(i % 20) * 100.f,
                                             -450.f + static_cast<float>(i / 20) * 100.f, 0.f});
        object->AddComponent<engine::BoxCollider>(
            engine::BoxCollider::Definition{.size = {60, 60}, .isTrigger = i % 2 == 0});
    }
    std::vector<engine::Ref<engine::Transform>> items;
    for (int i = 0; i < 20; ++i) {
        auto object = engine::SceneObject::Create("item");
        object->AddComponent<engine::BoxCollider>(
            engine::BoxCollider::Definition{.size = {80, 80}, .isTrigger = true});
        object->AddComponent<TouchCounter>();
        items.push_back(object->GetTransform());
    }
    float time = 0.f;
    auto moveItems = [&] {
        time += 0.02f;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const float phase = time + static_cast<float>(i) * 0.3f;
            items[i]->SetPosition({std::cos(phase) * 800.f, std::sin(phase * 1.3f) * 400.f, 0.f});
        }
    };
    moveItems();
    world.Step(0.02f);
    world.DeliverContacts();
    for (auto _ : state) {
        moveItems();
        world.Step(0.02f);
        world.DeliverContacts();
    }
}
BENCHMARK(OnePhysicsStepWith200StaticCollidersAnd20MovingTriggers)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

} // namespace
