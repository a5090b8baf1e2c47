#include "Logic/math/LogicRandom.h"

#include <algorithm>
#include <cmath>

int32_t LogicRandom::Next(int32_t minValue, int32_t maxValue) {
    // The standard distributions differ from one library to the next, so the range is reduced here.
    const int32_t low = std::min(minValue, maxValue - 1);
    const int32_t high = std::max(minValue, maxValue - 1);
    const int32_t count = high - low + 1;
    const double fraction = static_cast<double>(rng()) * 0x1p-32;
    const double drawn = std::floor(fraction * count + low);
    return static_cast<int32_t>(std::clamp<double>(drawn, INT32_MIN, INT32_MAX));
}
