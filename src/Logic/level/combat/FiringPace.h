#pragma once

#include <cstdint>

#include "Logic/math/LogicMath.h"

/// How fast a turret or weapon runs. A timed boost and a timed decay scale the number of its own ticks that fit into
/// one tick of the level, and the fraction left over is carried to the next. A turret or weapon holds one as a private
/// member and reads its fields directly to save, load and dump them.
struct FiringPace {
    static constexpr int32_t kNormalFP = 1000;

    /// The outcome of one tick of the level.
    struct Step {
        int32_t SingleTicks = 0;
        bool BoostEnded = false;
        bool DecayEnded = false;
    };

    bool IsBoosted() const { return m_boostTicks > 0; }
    bool IsDecayed() const { return m_decayTicks > 0; }
    void SetBoost(int32_t strengthFP, int32_t ticks) { Request(m_boostStrengthFP, m_boostTicks, strengthFP, ticks); }
    void SetDecay(int32_t strengthFP, int32_t ticks) { Request(m_decayStrengthFP, m_decayTicks, strengthFP, ticks); }

    Step Advance() {
        int32_t speedFP = kNormalFP;
        const bool boostEnded = Apply(m_boostStrengthFP, m_boostTicks, speedFP);
        const bool decayEnded = Apply(m_decayStrengthFP, m_decayTicks, speedFP);
        speedFP += m_ticksToSimulateRemainderFP;
        m_ticksToSimulateRemainderFP = speedFP % kNormalFP;
        return {speedFP / kNormalFP, boostEnded, decayEnded};
    }

    int32_t Checksum() const {
        return m_ticksToSimulateRemainderFP + m_boostStrengthFP + m_boostTicks + m_decayStrengthFP + m_decayTicks;
    }

    int32_t m_boostStrengthFP = 0;
    int32_t m_boostTicks = 0;
    int32_t m_decayStrengthFP = 0;
    int32_t m_decayTicks = 0;
    int32_t m_ticksToSimulateRemainderFP = 0;

private:
    /// The larger factor wins, and brings its own duration even when that is the shorter one.
    static void Request(int32_t& strengthFP, int32_t& ticks, int32_t requestedFP, int32_t requestedTicks) {
        if (requestedFP >= strengthFP) {
            strengthFP = requestedFP;
            ticks = requestedTicks;
        }
    }

    /// Scales the speed by a running factor and uses up one of its ticks. Returns whether that was the last one.
    static bool Apply(int32_t& strengthFP, int32_t& ticks, int32_t& speedFP) {
        if (ticks <= 0) {
            return false;
        }
        speedFP = LogicMath::FPMultiply(speedFP, strengthFP);
        if (--ticks > 0) {
            return false;
        }
        strengthFP = 0;
        return true;
    }
};
