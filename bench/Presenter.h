#pragma once

#include <benchmark/benchmark.h>

#include "engine/audio/Mixer.h"

class TestClient;

/// Draws and sounds a test client's frames as the game's own loop does, but without waiting between them.
class Presenter {
public:
    explicit Presenter(TestClient& client) : m_client(client) {}

    /// Starts the server, with a veteran for the next launch to log in as.
    void PrepareAccount();
    /// Returns when the splash screen starts to fade.
    void Launch();
    /// Both of these, and the fade.
    void StartAtHome();

    /// Runs one frame, and returns when its last pixel has been drawn.
    void ShowFrame();
    void ShowFrames(int count);
    /// Makes each iteration a frame, and reports the frame rate and the memory.
    void MeasureFrames(benchmark::State& state);

private:
    TestClient& m_client;
    engine::Mixer m_mixer;
};

/// How much of this process is in memory, shared libraries and the software renderer's textures included.
double ResidentMiB();
double PeakResidentMiB();

/// Times a benchmark by the wall clock, and counts the processor time of all threads, since a software renderer draws
/// on threads of its own.
void WithAllThreads(benchmark::internal::Benchmark* benchmark);
