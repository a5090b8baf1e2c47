/*
 * Derives the tick constants from the loaded globals and turns the clock into timestamps. A server
 * reads its own clock directly, while a client adds the time elapsed since the last report to the
 * server time in that report. All timestamp methods go through GetTimeNow, so they share this
 * choice. Initialize needs LogicDataTables::Instance to be set.
 */
#include "Logic/math/LogicTime.h"

#include "Logic/LogicConfig.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicMath.h"

namespace {

using DateTime = LogicTime::DateTime;

constexpr int32_t kMillisecondsPerSecond = 1000;
constexpr int32_t kSecondsPerDay = 86400;

DateTime DeviceTime() {
    if (LogicTime::DeviceClock) {
        return LogicTime::DeviceClock();
    }
    return std::chrono::time_point_cast<DateTime::duration>(std::chrono::system_clock::now());
}

DateTime DateOf(int32_t timestamp) {
    return LogicTime::GetEpoch() + std::chrono::seconds(timestamp);
}

int32_t SecondsBetween(DateTime from, DateTime to) {
    // The cast cuts toward zero, so a gap of less than a second in either direction gives 0.
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(to - from).count());
}

} // namespace

void LogicTime::Initialize() {
    const LogicGlobals& globals = LogicDataTables::Instance->Globals;
    TicksPerSecond = globals.TicksPerSecond;
    TicksPerTurn = globals.TicksPerTurn;
    TicksPerCheckpoint = globals.TicksPerCheckpoint;
    // TicksPerSecond must be set before this. At 20 ticks per second a tick lasts 50 ms and a day
    // has 1728000 ticks.
    MillisecondsPerTick = LogicMath::Div(kMillisecondsPerSecond, TicksPerSecond);
    TicksPerDay = TicksPerSecond * kSecondsPerDay;
    LogicMath::TickDurationInSecondsFP = MillisecondsPerTick * LogicMath::kOneFP / kMillisecondsPerSecond;
}

void LogicTime::Client_SetCurrentTimestamp(int32_t secondsSinceEpoch) {
    LastReferenceDate = DateOf(secondsSinceEpoch);
    LastReferenceDateLocalTime = DeviceTime();
}

DateTime LogicTime::GetTimeNow() {
    if (LogicConfig::IsServer) {
        return DeviceTime();
    }
    // A constant error of the device clock is in both device times and cancels out. Before the
    // first report both references are equal, which leaves the device time itself.
    return LastReferenceDate + std::chrono::round<std::chrono::milliseconds>(DeviceTime() - LastReferenceDateLocalTime);
}

int32_t LogicTime::GetCurrentTimestamp() {
    return SecondsBetween(GetEpoch(), GetTimeNow());
}

int32_t LogicTime::GetSecondsSinceTimestamp(int32_t timestamp) {
    return SecondsBetween(DateOf(timestamp), GetTimeNow());
}

int32_t LogicTime::GetFutureTimestamp(int32_t secondsFromNow) {
    return SecondsBetween(GetEpoch(), GetTimeNow() + std::chrono::seconds(secondsFromNow));
}

int32_t LogicTime::GetSecondsUntilFutureTimestamp(int32_t timestamp) {
    return SecondsBetween(GetTimeNow(), DateOf(timestamp));
}
