#include "engine/Engine.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kTweens = 1000;

/// Advances `kTweens` endless tweens by one frame at the tween stage, after a first frame has
/// started them all; `make` creates the tween for object i.
template <class Make> void AdvanceRunningTweens(benchmark::State& state, Make make) {
    engine::EngineLog::SetEcho(false);
    engine::Engine engine;
    for (int i = 0; i < kTweens; ++i) make(engine::SceneObject::Create("mover")->GetTransform());
    engine.Step(engine::Engine::kDefaultFrameSeconds);
    auto& runner = engine::TweenRunner::Current();
    for (auto _ : state) runner.Update();
    state.SetItemsProcessed(state.iterations() * kTweens);
}

void AdvanceAThousandMoves(benchmark::State& state) {
    AdvanceRunningTweens(state, [](const engine::Ref<engine::Transform>& transform) {
        engine::Tween::MoveLocal(transform, {100, 50, 0}, 1.f)
            .SetEase(engine::EaseType::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    });
}
BENCHMARK(AdvanceAThousandMoves)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void AdvanceAThousandTwoStepSequences(benchmark::State& state) {
    AdvanceRunningTweens(state, [](const engine::Ref<engine::Transform>& transform) {
        engine::Sequence::Create()
            .Append(engine::Tween::Scale(transform, 0.8f, 0.1f))
            .Append(engine::Tween::Scale(transform, 1.f, 0.75f)
                        .SetEase(engine::EaseType::OutElastic, 1.f, 0.f))
            .SetLoops(-1);
    });
}
BENCHMARK(AdvanceAThousandTwoStepSequences)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace
