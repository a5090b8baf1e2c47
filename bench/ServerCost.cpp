#include "ServerCost.h"

#include <chrono>

#include "support/network/ChildProcess.h"

namespace {

constexpr double kEnoughCpuSeconds = 0.25;
constexpr std::chrono::seconds kLongestWait{20};

} // namespace

double ServerCostMs(const ChildProcess& server, const std::function<void()>& exchange, int mostRepeats) {
    using Clock = std::chrono::steady_clock;
    const double before = server.CpuSeconds();
    const auto start = Clock::now();
    int repeats = 0;
    do {
        exchange();
        ++repeats;
    } while (server.CpuSeconds() - before < kEnoughCpuSeconds && repeats < mostRepeats &&
             Clock::now() - start < kLongestWait);
    return 1000 * (server.CpuSeconds() - before) / repeats;
}
