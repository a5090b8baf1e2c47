#pragma once

#include <cstdint>

#include "Logic/level/combat/LogicTurretValues.h"

class LogicRandom;

/// Makes the values of new turrets, for bots and for players' rewards. The tables say only how a turret looks.
class TurretFactory {
public:
    /// Qualities count from 0.
    static constexpr int32_t kQualities = 5;

    TurretFactory() = delete;

    /// A turret of any appearance but the weak one's, with one of that appearance's names.
    static LogicTurretValues CreateRandom(int32_t quality, LogicRandom& rng);
    /// An appearance without a design of its own starts from the weak turret's values.
    static LogicTurretValues Create(const LogicTurretAppearanceData& appearance, int32_t quality);
};
