#include "Presenter.h"

#include <fstream>
#include <string>

#include <GLES3/gl3.h>

#include "client/shell/loading/SplashScreen.h"
#include "engine/render/Renderer.h"
#include "support/client/TestClient.h"

namespace {

constexpr int kFramesToComeToRest = 30;

double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(field.size())) / 1024;
        }
    }
    return 0;
}

} // namespace

void Presenter::PrepareAccount() {
    m_client.Server.Start();
    m_client.UseAccount(m_client.Server.AddAccount(TestClient::kPlayerName, Progress::Veteran));
}

void Presenter::Launch() {
    m_client.Launch();
    while (!SplashScreen::Instance || !SplashScreen::Instance->StartedFadingOut) {
        ShowFrame();
    }
}

void Presenter::StartAtHome() {
    PrepareAccount();
    Launch();
    while (SplashScreen::Instance) {
        ShowFrame();
    }
    ShowFrames(kFramesToComeToRest);
}

void Presenter::ShowFrame() {
    m_client.Step();
    m_mixer.Update();
    engine::Renderer::Current()->DrawFrame(engine::Scene::Current().Root(), engine::Screen::Size());
    glFinish();
}

void Presenter::ShowFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        ShowFrame();
    }
}

void Presenter::MeasureFrames(benchmark::State& state) {
    for (auto _ : state) {
        ShowFrame();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak MiB"] = PeakResidentMiB();
}

double ResidentMiB() {
    return StatusMiB("VmRSS:");
}

double PeakResidentMiB() {
    return StatusMiB("VmHWM:");
}

void WithAllThreads(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}
