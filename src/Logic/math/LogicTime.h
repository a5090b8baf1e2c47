#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

/// The tick rate of the simulation, and the wall clock behind timestamps (whole seconds since the start of 2000, UTC).
/// A client follows the time its server last reported, so a wrongly set device clock changes nothing.
class LogicTime {
public:
    using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

    LogicTime() = delete;

    static inline int32_t TicksPerSecond = 0;
    static inline int32_t TicksPerTurn = 0;
    static inline int32_t TicksPerCheckpoint = 0;
    static inline int32_t MillisecondsPerTick = 0;
    static inline int32_t TicksPerDay = 0;

    /// The server time last reported, and the device's time when the report arrived.
    static inline DateTime LastReferenceDate{};
    static inline DateTime LastReferenceDateLocalTime{};

    /// When set, stands in for the device's UTC clock.
    static inline std::function<DateTime()> DeviceClock;

    /// Takes the tick constants from the loaded globals.
    static void Initialize();

    static constexpr DateTime GetEpoch() { return std::chrono::sys_days{std::chrono::year{2000} / 1 / 1}; }
    static void Client_SetCurrentTimestamp(int32_t secondsSinceEpoch);
    static DateTime GetTimeNow();
    static int32_t GetCurrentTimestamp();
    static int32_t GetSecondsSinceTimestamp(int32_t timestamp);
    static int32_t GetFutureTimestamp(int32_t secondsFromNow);
    /// Negative once the timestamp has passed.
    static int32_t GetSecondsUntilFutureTimestamp(int32_t timestamp);
};
