#include "engine/math/Random.h"

#include <cmath>
#include <random>

namespace engine::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

} // namespace

float Value() {
    // The 24 bits that a float holds exactly, so that rounding cannot reach 1.
    return static_cast<float>(Generator()() >> 8) * 0x1p-24f;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Index(int count) {
    return count > 0 ? std::uniform_int_distribution(0, count - 1)(Generator()) : 0;
}

Vec2 InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    return Rotate({radius, 0}, Range(0, 360));
}

void Seed(uint32_t seed) {
    Generator().seed(seed);
}

} // namespace engine::Random
