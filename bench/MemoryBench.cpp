#include <array>
#include <functional>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/messages/MatchMessages.h"
#include "Presenter.h"
#include "client/battle/hud/LevelUI.h"
#include "client/home/HomeUI.h"
#include "client/shell/Game.h"
#include "support/client/TestClient.h"
#include "support/network/Requests.h"

namespace {

constexpr int kRounds = 20;
/// Long enough for the atlas to let go of what the last screen showed.
constexpr int kFramesAtHome = 60;

/// Reports the memory at home after every fifth round. The first rounds fill the caches, and then it must stand still.
void MeasureRounds(benchmark::State& state, const std::function<void(TestClient&, Presenter&, int round)>& play) {
    constexpr int kRoundsBetweenReports = 5;
    TestClient client;
    Presenter presenter(client);
    presenter.StartAtHome();
    int round = 0;
    for (auto _ : state) {
        play(client, presenter, round++);
        presenter.ShowFrames(kFramesAtHome);
        if (round % kRoundsBetweenReports == 0) {
            state.counters[fmt::format("MiB after {:02}", round)] = ResidentMiB();
        }
    }
    state.counters["peak MiB"] = PeakResidentMiB();
}

/// Sits a match out against the server's bots, and looks at it every few seconds.
void SitOutMatch(TestClient& client, Presenter& presenter, int round) {
    constexpr std::array kModes{"MP_Collapse", "MP_Capture", "MP_Survival", "MP_Assault", "MP_Siege"};
    constexpr double kSecondsBetweenLooks = 3;
    constexpr double kLongestSearch = 30;
    const int32_t mode = Tables().GetLevelByName(kModes[static_cast<size_t>(round) % kModes.size()])->DataIndex();
    client.Request(RequestOf<LogicMessageSetSelectedGameMode>(mode));
    client.Request(LogicMessageStartMPCombat());
    client.WaitUntil([] { return LevelUI::Instance != nullptr; }, kLongestSearch);

    const LevelUI& hud = *LevelUI::Instance;
    while (!Game::CurrentLevel()->MatchEnded() && !hud.ExitGameEarlyUI->IsActive()) {
        client.SkipTime(kSecondsBetweenLooks);
        presenter.ShowFrame();
    }
    if (!Game::CurrentLevel()->MatchEnded()) {
        client.Tap(hud.ExitGameEarlyUI);
    }
    client.WaitFor("results");
    client.Run(kSecondsBetweenLooks);
    presenter.ShowFrame();
    client.TapKey("TID_RESULT_CONTINUE");
    client.WaitUntil([] { return HomeUI::Instance && !LevelUI::Instance; });
}

void MemoryOverMatches(benchmark::State& state) {
    MeasureRounds(state, SitOutMatch);
}
BENCHMARK(MemoryOverMatches)->Apply(WithAllThreads)->Iterations(kRounds);

void MemoryOverReloads(benchmark::State& state) {
    MeasureRounds(state, [](TestClient& client, Presenter& presenter, int) {
        Game::Instance->ReloadGame();
        presenter.ShowFrames(2);
        client.WaitUntilLoaded();
    });
}
BENCHMARK(MemoryOverReloads)->Apply(WithAllThreads)->Iterations(kRounds);

} // namespace
