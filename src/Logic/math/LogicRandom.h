#pragma once

#include <cstdint>
#include <random>

/// The simulation's only source of chance. The same seed gives the same draws on every peer.
class LogicRandom {
public:
    explicit LogicRandom(int32_t seed) : rng(static_cast<uint32_t>(seed)) {}

    /// A value from 0 to maxValue - 1. Note that Next(0) gives -1 or 0.
    int32_t Next(int32_t maxValue) { return Next(0, maxValue); }
    /// A value between minValue and maxValue - 1, both included, whichever of the two is larger.
    int32_t Next(int32_t minValue, int32_t maxValue);

private:
    std::mt19937 rng;
};
