#pragma once

#include <cstdint>

#include "Logic/save/SaveRecordError.h"

/// Checks a saved speed factor or its remainder, in thousandths. An object runs that many steps in each tick of the
/// level, so an absurd one would freeze the game.
inline int32_t CheckedPaceFP(int32_t savedFP) {
    constexpr int32_t kFastestFP = 20'000;
    if (savedFP < -kFastestFP || savedFP > kFastestFP) {
        throw SaveRecordError("A speed factor is out of range");
    }
    return savedFP;
}
