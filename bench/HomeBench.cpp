#include <algorithm>
#include <ctime>
#include <functional>
#include <optional>

#include "Logic/player/LogicHumanPlayer.h"
#include "Presenter.h"
#include "client/home/HomeUI.h"
#include "client/ui/GameUI.h"
#include "support/client/TestClient.h"

namespace {

/// Long enough for a dialog or a page to slide in, and for the server to answer it.
constexpr int kSettlingFrames = 45;
constexpr int kHomeFrames = 600;

/// In milliseconds.
struct FrameCost {
    double Wall;
    /// Leaves out the renderer's threads, and also whatever else the machine is busy with.
    double MainThread;
};

double MillisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

FrameCost CostOf(const std::function<void()>& frame) {
    const FrameCost start{MillisecondsOn(CLOCK_MONOTONIC), MillisecondsOn(CLOCK_THREAD_CPUTIME_ID)};
    frame();
    return {MillisecondsOn(CLOCK_MONOTONIC) - start.Wall, MillisecondsOn(CLOCK_THREAD_CPUTIME_ID) - start.MainThread};
}

/// From opening the window until the splash screen starts to fade from the finished home screen.
void StartToHome(benchmark::State& state) {
    std::optional<TestClient> client;
    std::optional<Presenter> presenter;
    for (auto _ : state) {
        presenter.emplace(client.emplace());
        state.PauseTiming();
        presenter->PrepareAccount();
        state.ResumeTiming();
        presenter->Launch();
    }
}
BENCHMARK(StartToHome)->Apply(WithAllThreads)->Iterations(1);

void HomeWithTheDriver(benchmark::State& state) {
    TestClient client;
    Presenter presenter(client);
    presenter.StartAtHome();
    presenter.MeasureFrames(state);
}
BENCHMARK(HomeWithTheDriver)->Apply(WithAllThreads)->Iterations(kHomeFrames);

/// The longest frame while something opens whose templates, pictures and sounds have not been used yet.
void FirstOpening(benchmark::State& state, void (*open)(GameUI&)) {
    TestClient client;
    Presenter presenter(client);
    presenter.StartAtHome();
    for (auto _ : state) {
        // The tap that opens it is part of a frame.
        FrameCost longest = CostOf([&] {
            open(*GameUI::Instance);
            presenter.ShowFrame();
        });
        for (int frame = 0; frame < kSettlingFrames; ++frame) {
            const FrameCost cost = CostOf([&] { presenter.ShowFrame(); });
            longest = {std::max(longest.Wall, cost.Wall), std::max(longest.MainThread, cost.MainThread)};
        }
        state.counters["longest frame ms"] = longest.Wall;
        state.counters["main thread ms"] = longest.MainThread;
    }
}

const bool kOpeningsAreRegistered = [] {
    const std::pair<std::string, void (*)(GameUI&)> openings[] = {
        {"Settings", [](GameUI& ui) { ui.ShowSettingsDialog(); }},
        {"Modes", [](GameUI& ui) { ui.ShowPickGameModeDialog(); }},
        {"Fleet", [](GameUI& ui) { ui.ShowPickBattleshipDialog(false); }},
        {"Ship", [](GameUI& ui) { ui.ShowBattleshipInfo(1); }},
        {"Module", [](GameUI& ui) { ui.ShowModuleInfo(0); }},
        {"Turret", [](GameUI& ui) { ui.ShowTurretInfo(0, -1, -1); }},
        {"Objectives", [](GameUI& ui) { ui.ShowObjectivesDialog(); }},
        {"Profile", [](GameUI& ui) { ui.ShowPlayerInfoDialog(LocalPlayer().Id()); }},
        {"Leaderboards", [](GameUI& ui) { ui.ShowLeaderboardsDialog(0); }},
        {"ResourcesPage", [](GameUI&) { HomeUI::Instance->OnPageClicked(HomeUI::kResourcesPage); }},
        {"ResearchPage", [](GameUI&) { HomeUI::Instance->OnPageClicked(HomeUI::kResearchPage); }},
        {"EventsPage", [](GameUI&) { HomeUI::Instance->OnPageClicked(HomeUI::kEventsPage); }},
    };
    for (const auto& [name, open] : openings) {
        benchmark::RegisterBenchmark(("FirstOpening/" + name).c_str(), FirstOpening, open)
            ->Apply(WithAllThreads)
            ->Iterations(1);
    }
    return true;
}();

} // namespace
