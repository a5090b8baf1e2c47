#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Template.h"
#include "support/engine/PixelStage.h"

using namespace engine;

namespace {

constexpr glm::ivec2 kWindow{540, 960};
constexpr int kSprites = 2000;
constexpr int kLabels = 200;
constexpr float kFrame = 1.0f / 60;

/// Tinted ships and glows on several layers, and a name on every tenth; all of it in sight.
std::vector<Node*> MakeCrowd(PixelStage& stage) {
    Node& ship = stage.Add(R"(<Sprite Picture="showcase/ship" size="0 30" Tint="#38d6ff" SortingLayer="Fighters_0"/>)");
    Node& glow = stage.Add(R"(<Sprite Picture="showcase/glow" size="24" Additive="true" SortingLayer="Effects"/>)");
    Node& label = stage.Add(R"(<Label Text="Commander 12" FontSize="13" SortingLayer="UI"/>)");
    std::vector<Node*> crowd{&ship, &glow, &label};
    for (int i = 2; i < kSprites; ++i) {
        crowd.push_back(&(i % 2 ? ship : glow).Clone());
    }
    for (int i = 1; i < kLabels; ++i) {
        crowd.push_back(&label.Clone());
    }
    return crowd;
}

/// Everything a frame costs before the driver: moving, the scene's passes, the walk, sorting and batching.
void CrowdBeforeTheDriver(benchmark::State& state) {
    PixelStage stage;
    const std::vector<Node*> crowd = MakeCrowd(stage);
    for (Node* node : crowd) {
        node->SetLocalPosition(Vec3(Random::Range(0, kWindow.x), Random::Range(0, kWindow.y), Random::Value()));
    }
    float drift = 1;
    for (auto _ : state) {
        drift = -drift;
        for (Node* node : crowd) {
            node->SetLocalPosition(Vec2(node->LocalPosition()) + drift);
            if (node->Width() + node->Height() > 0) {
                node->SetRotation(node->Rotation() + 1);
            }
        }
        stage.Play(kFrame);
        state.counters["draw calls"] = static_cast<double>(stage.Collect(kWindow).Batches().size());
    }
}
BENCHMARK(CrowdBeforeTheDriver)->Unit(benchmark::kMillisecond);

/// A whole frame of a battle-like scene, with the driver's work and reading the pixels back.
void ShowcaseWithTheDriver(benchmark::State& state) {
    Engine engine({.Size = kWindow, .Offscreen = true});
    const EngineTestAssets assets;
    Instantiate("showcase");
    for (auto _ : state) {
        engine.Step(kFrame);
        benchmark::DoNotOptimize(engine.Capture());
    }
}
BENCHMARK(ShowcaseWithTheDriver)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
