#include "engine/Engine.h"
#include "engine/log/EngineLog.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0.f;

protected:
    void OnFrame() override { angle += 1.f; }
};

void OneFrameWithAThousandUpdatingObjects(benchmark::State& state) {
    engine::EngineLog::SetEcho(false);
    engine::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        engine::SceneObject::Create("spinner")->AddComponent<Spinner>();
    }
    engine.Step(engine::Engine::kDefaultFrameSeconds);
    for (auto _ : state) {
        engine.Step(engine::Engine::kDefaultFrameSeconds);
    }
}
BENCHMARK(OneFrameWithAThousandUpdatingObjects)->Unit(benchmark::kMicrosecond);

} // namespace
