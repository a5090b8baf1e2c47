#pragma once

#include <cstdint>

#include "Logic/math/LogicMath.h"

/// How fast a turret or weapon runs. A timed boost and a timed decay scale the number of its own ticks that fit into
/// one tick of the level, and the fraction left over is carried to the next.
struct FiringPace {
    static constexpr int32_t kNormalFP = 1000;

    /// A factor in thousandths that lasts for some ticks.
    struct Modifier {
        int32_t StrengthFP = 0;
        int32_t Ticks = 0;

        bool IsRunning() const { return Ticks > 0; }

        /// The larger factor wins, and brings its own duration even when that is the shorter one.
        void Request(int32_t strengthFP, int32_t ticks) {
            if (strengthFP >= StrengthFP) {
                StrengthFP = strengthFP;
                Ticks = ticks;
            }
        }

        /// Scales the speed and uses up one tick. Returns whether that was the last one.
        bool Apply(int32_t& speedFP) {
            if (!IsRunning()) {
                return false;
            }
            speedFP = LogicMath::FPMultiply(speedFP, StrengthFP);
            if (--Ticks > 0) {
                return false;
            }
            StrengthFP = 0;
            return true;
        }
    };

    /// The outcome of one tick of the level.
    struct Step {
        int32_t SingleTicks = 0;
        bool BoostEnded = false;
        bool DecayEnded = false;
    };

    Step Advance() {
        int32_t speedFP = kNormalFP;
        const bool boostEnded = Boost.Apply(speedFP);
        const bool decayEnded = Decay.Apply(speedFP);
        speedFP += RemainderFP;
        RemainderFP = speedFP % kNormalFP;
        return {speedFP / kNormalFP, boostEnded, decayEnded};
    }

    int32_t Checksum() const { return RemainderFP + Boost.StrengthFP + Boost.Ticks + Decay.StrengthFP + Decay.Ticks; }

    Modifier Boost;
    Modifier Decay;
    int32_t RemainderFP = 0;
};
