/*
 * Drives the static clock from a device time that the fixture owns, to check how client and server
 * timestamps follow it, and checks the tick constants that loading the globals table sets.
 */
#include <gtest/gtest.h>

#include "Logic/LogicConfig.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "support/logic/TestTables.h"

namespace {

using namespace std::chrono_literals;

class LogicClock : public testing::Test {
protected:
    LogicClock() {
        LogicTime::DeviceClock = [this] { return deviceTime; };
    }
    ~LogicClock() override {
        // The clock lambda holds this fixture's address and the other members are static, so
        // without these resets they would carry over into later tests.
        LogicTime::DeviceClock = nullptr;
        LogicTime::LastReferenceDate = LogicTime::LastReferenceDateLocalTime = {};
        LogicConfig::IsServer = false;
    }

    LogicTime::DateTime deviceTime{946'684'800s + 500s};
};

TEST_F(LogicClock, AClientFollowsItsDeviceUntilTheServerReports) {
    EXPECT_EQ(LogicTime::GetCurrentTimestamp(), 500);
    LogicTime::Client_SetCurrentTimestamp(9000);
    deviceTime += 5900ms;

    EXPECT_EQ(LogicTime::GetCurrentTimestamp(), 9005);
    EXPECT_EQ(LogicTime::GetFutureTimestamp(60), 9065);
    // Differences keep the 900 ms that the timestamp drops: 9005.9 - 9010 is -4.1, which is cut
    // toward zero to -4.
    EXPECT_EQ(LogicTime::GetSecondsSinceTimestamp(9010), -4);
    EXPECT_EQ(LogicTime::GetSecondsUntilFutureTimestamp(9010), 4);
    EXPECT_EQ(LogicTime::GetSecondsUntilFutureTimestamp(9000), -5);
}

TEST_F(LogicClock, AServerTrustsOnlyItself) {
    LogicConfig::IsServer = true;
    LogicTime::Client_SetCurrentTimestamp(9000);
    EXPECT_EQ(LogicTime::GetCurrentTimestamp(), 500);
}

TEST(LogicTime, TickConstantsComeFromTheGlobals) {
    TestTables().Global("TicksPerSecond", 30).Load();
    // 1000 / 30 is cut to 33, while a day holds 86400 * 30 ticks.
    EXPECT_EQ(LogicTime::MillisecondsPerTick, 33);
    EXPECT_EQ(LogicMath::TickDurationInSecondsFP, 33);
    EXPECT_EQ(LogicTime::TicksPerDay, 2'592'000);

    TestTables().Global("TicksPerSecond", 0).Load();
    EXPECT_EQ(LogicTime::MillisecondsPerTick, 0);
}

} // namespace
