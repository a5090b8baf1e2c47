#pragma once

#include <cstdint>

class LogicLevel;
class LogicRandom;

/// Two large fleets of mixed fighters that face each other across a map, for seeing how the game bears the load.
class StressTest {
public:
    StressTest() = delete;

    /// Fills a level that has its layout: the local player leads side 0 and a bot side 1.
    static void Populate(LogicLevel& level, int64_t localPlayerId);

    /// One more fighter of a random kind, somewhere in its side's half. Side 0 has the south and is team 0.
    static void AddFighter(LogicLevel& level, int32_t side, int64_t ownerId, LogicRandom& rng);
};
