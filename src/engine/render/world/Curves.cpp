/*
 * Reads ranges and keyed curves from field text and evaluates them. ParseCurve rejects keys whose
 * places fall, and At relies on that order for its binary search. The two explicit instantiations
 * let other sources link to At, whose body is not in the header.
 */
#include "engine/render/world/Curves.h"

#include <algorithm>

#include "engine/scene/FieldText.h"

namespace engine {
namespace {

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

template <class Value>
void ParseCurve(std::string_view text, Curve<Value>& curve) {
    const std::vector<std::string_view> words = Split(text);
    curve.Keys.resize(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        auto& key = curve.Keys[i];
        std::string_view value = words[i];
        // Even spacing is only the default: "0 0.1:1 0" begins with places 0, 0.5 and 1, and the
        // prefix then moves the middle key to 0.1. The maximum avoids a division by zero for a
        // single word.
        key.Place = static_cast<float>(i) / static_cast<float>(std::max<size_t>(words.size() - 1, 1));
        if (const size_t colon = value.find(':'); colon != std::string_view::npos) {
            ParseField(value.substr(0, colon), key.Place);
            value.remove_prefix(colon + 1);
        }
        ParseField(value, key.Reached);
        // Equal places are allowed and make a sudden step, at which At takes the later key.
        if (i > 0 && key.Place < curve.Keys[i - 1].Place) {
            throw FieldError("the places of a curve's keys must rise");
        }
    }
}

} // namespace

float Range::Draw(Dice& dice) const {
    return Lerp(Min, Max, static_cast<float>(dice()) / static_cast<float>(Dice::max()));
}

template <class Value>
Value Curve<Value>::At(float place) const {
    if (Keys.empty()) {
        return Value{1};
    }
    const auto next = std::ranges::upper_bound(Keys, place, {}, &Key::Place);
    if (next == Keys.begin() || next == Keys.end()) {
        return (next == Keys.begin() ? Keys.front() : Keys.back()).Reached;
    }
    const Key& last = *(next - 1);
    // The next key lies strictly beyond the place, so the divisor is above zero.
    return Lerp(last.Reached, next->Reached, (place - last.Place) / (next->Place - last.Place));
}

template struct Curve<float>;
template struct Curve<Color>;

void ParseField(std::string_view text, Range& range) {
    const std::vector<float> numbers = ParseNumbers(text, {1, 2});
    range = {numbers.front(), numbers.back()};
}

void ParseField(std::string_view text, Curve<float>& curve) {
    ParseCurve(text, curve);
}

void ParseField(std::string_view text, Curve<Color>& curve) {
    ParseCurve(text, curve);
}

} // namespace engine
