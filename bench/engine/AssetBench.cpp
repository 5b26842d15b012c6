#include "engine/Engine.h"
#include "engine/assets/AssetInstantiator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"

#include <benchmark/benchmark.h>

namespace {

class BenchPart : public engine::Component {
public:
    float weight = 0.f;
    std::string label;
    engine::Ref<engine::SceneObject> neighbour;
    static void DescribeFields(engine::FieldList<BenchPart>& fields) {
        fields.Add("weight", &BenchPart::weight)
            .Add("label", &BenchPart::label)
            .Add("neighbour", &BenchPart::neighbour);
    }
};
QUIMBLY_REGISTER_COMPONENT(BenchPart);

/// A root with 20 groups of 9 children (200 objects), each with a part that refers to the first
/// group.
nlohmann::json TwoHundredObjects() {
    nlohmann::json root = {{"name", "Level"}, {"children", nlohmann::json::array()}};
    for (int group = 0; group < 20; ++group) {
        nlohmann::json node = {{"name", "Group_" + std::to_string(group)},
                               {"children", nlohmann::json::array()}};
        for (int item = 0; item < 9; ++item) {
            node["children"].push_back({{"name", "Item_" + std::to_string(item)},
                                        {"position", {item * 10, group * 10, 0}},
                                        {"components",
                                         {{{"type", "BenchPart"},
                                           {"fields",
                                            {{"weight", item},
                                             {"label", "part"},
                                             {"neighbour", {{"ref", "Group_0"}}}}}}}}});
        }
        root["children"].push_back(node);
    }
    return root;
}

void InstantiateATwoHundredObjectAsset(benchmark::State& state) {
    engine::EngineLog::SetEcho(false);
    engine::Engine engine;
    auto tree = TwoHundredObjects();
    for (auto _ : state) {
        auto result = engine::AssetInstantiator::Instantiate(tree, "Level");
        benchmark::DoNotOptimize(result.root.Get());
        state.PauseTiming();
        engine::Destroy(result.root);
        engine.Step(engine::Engine::kDefaultFrameSeconds);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateATwoHundredObjectAsset)->Unit(benchmark::kMicrosecond);

} // namespace
