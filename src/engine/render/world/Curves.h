#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "engine/scene/Color.h"

namespace engine {

using Dice = std::minstd_rand;

/// A number drawn at random between two, written "min max" or as one number.
struct Range {
    float Min = 0;
    float Max = 0;

    float Draw(Dice& dice) const;
};

/// A value that changes from 0 to 1 along straight lines between keys. It is written as values that are spread evenly,
/// "0 1 0", any of which may name its own place, "0 0.1:1 0". Without keys it is 1, or white.
template <class Value>
struct Curve {
    struct Key {
        float Place;
        Value Reached;
    };
    std::vector<Key> Keys;

    Value At(float place) const;
};

void ParseField(std::string_view text, Range& range);
void ParseField(std::string_view text, Curve<float>& curve);
void ParseField(std::string_view text, Curve<Color>& curve);

} // namespace engine
