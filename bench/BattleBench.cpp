#include "Presenter.h"
#include "client/battle/camera/GameCamera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "support/client/BattleStage.h"

namespace {

constexpr int32_t kMidFight = 700;
/// Twenty seconds of the match, the same in every run.
constexpr int kFightFrames = 1200;

/// Six ships and all that they launch, under the HUD, at the zoom that a match is played at.
void ShowFight(BattleStage& stage) {
    stage.ShowMatch("MP_Collapse", kMidFight);
    stage.Run(2);
    stage.WatchTheFight(0.46f);
    stage.Capture();
}

/// The simulation, the views, the HUD, and walking, sorting and batching the scene.
void FightBeforeTheDriver(benchmark::State& state) {
    BattleStage stage;
    ShowFight(stage);
    size_t drawCalls = 0;
    for (auto _ : state) {
        stage.GetEngine().Step(BattleStage::kFrameSeconds);
        const engine::DrawList& list = engine::Renderer::Current()->Collect(
            engine::Scene::Current().Root(), &GameCamera::Instance->GetCamera(), BattleStage::kPortrait);
        drawCalls = std::max(drawCalls, list.Batches().size());
    }
    state.counters["most draw calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(FightBeforeTheDriver)->Unit(benchmark::kMillisecond)->Iterations(kFightFrames);

/// Whole frames, with the sound and the driver's work.
void FightWithTheDriver(benchmark::State& state) {
    BattleStage stage;
    Presenter presenter(stage);
    ShowFight(stage);
    presenter.MeasureFrames(state);
}
BENCHMARK(FightWithTheDriver)->Apply(WithAllThreads)->Iterations(kFightFrames);

} // namespace
