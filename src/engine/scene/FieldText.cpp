/*
 * Turns the text of template fields into values. The ParseField overloads build on a few shared
 * steps: Split cuts the text into trimmed pieces, ParseNumbers converts them and checks how many
 * there are, and ParseChoice matches names loosely. Text that does not fit ends in a FieldError
 * that quotes it. Trim and Split return views into their input, which must outlive them.
 */
#include "engine/scene/FieldText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/Template.h"

namespace engine {
namespace {

template <class Number>
Number ParseNumber(std::string_view text, std::string_view kind) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12.5" is no whole number: parsing stops at the point.
    // Overflow shows in the error code, and the last test is needed because from_chars accepts
    // "inf" and "nan" for floats.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<double>(number))) {
        throw FieldError(fmt::format("'{}' is not {}", text, kind));
    }
    return number;
}

std::string LettersAndDigits(std::string_view text) {
    std::string kept;
    // The letters are unsigned because isalnum and tolower are undefined for negative values other
    // than EOF.
    for (const unsigned char letter : text) {
        if (std::isalnum(letter)) {
            kept += static_cast<char>(std::tolower(letter));
        }
    }
    return kept;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the search gives npos, which is cut to the text's size; the
        // last piece then ends there and the loop stops.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const std::string_view piece = Trim(text.substr(start, end - start)); !piece.empty()) {
            pieces.push_back(piece);
        }
        start = end + 1;
    }
    return pieces;
}

std::vector<float> ParseNumbers(std::string_view text, std::initializer_list<size_t> allowedCounts) {
    std::vector<float> numbers;
    // In "1, 2" the comma and the blank enclose an empty piece, which Split drops, leaving two
    // numbers.
    for (const std::string_view piece : Split(text, " ,")) {
        numbers.push_back(ParseNumber<float>(piece, "a number"));
    }
    // Callers index the result without looking at its size, relying on this check; blank text
    // gives no numbers and fails here too.
    if (std::ranges::find(allowedCounts, numbers.size()) == allowedCounts.end()) {
        throw FieldError(fmt::format("'{}' should be {} number(s)", text, fmt::join(allowedCounts, " or ")));
    }
    return numbers;
}

int64_t ParseInteger(std::string_view text) {
    return ParseNumber<int64_t>(Trim(text), "a whole number");
}

size_t ParseChoice(std::string_view text, std::span<const std::string_view> names) {
    // Both sides are reduced before comparing, so "top-left" finds "TopLeft". Where two names
    // reduce to the same letters, the first one wins.
    const auto found = std::ranges::find(names, LettersAndDigits(text), LettersAndDigits);
    if (found == names.end()) {
        throw FieldError(fmt::format("'{}' is not one of {}", text, fmt::join(names, ", ")));
    }
    return static_cast<size_t>(found - names.begin());
}

void ParseField(std::string_view text, bool& value) {
    static constexpr std::string_view kNames[] = {"false", "true"};
    // The order of the names matters: "true" has index 1. A text such as "1" or "yes" throws.
    value = ParseChoice(text, kNames) == 1;
}

void ParseField(std::string_view text, float& value) {
    value = ParseNumbers(text, {1})[0];
}

void ParseField(std::string_view text, std::string& value) {
    value = text;
}

void ParseField(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = ParseNumbers(text, {1, 2});
    // With a single number, front and back are the same element, so "3" gives 3 for both.
    value = {numbers.front(), numbers.back()};
}

void ParseField(std::string_view text, Vec3& value) {
    std::vector<float> numbers = ParseNumbers(text, {2, 3});
    // Adds a zero for z when only two numbers were written.
    numbers.resize(3);
    value = {numbers[0], numbers[1], numbers[2]};
}

void ParseField(std::string_view text, Rect& value) {
    const std::vector<float> numbers = ParseNumbers(text, {4});
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ParseField(std::string_view text, Insets& value) {
    const std::vector<float> numbers = ParseNumbers(text, {1, 2, 4});
    // Wrapping the index repeats short lists: "4 8" gives left 4, top 8, right 4, bottom 8.
    const auto side = [&numbers](size_t index) { return numbers[index % numbers.size()]; };
    value = {side(0), side(1), side(2), side(3)};
}

void ParseField(std::string_view text, Color& value) {
    const size_t slash = text.find('/');
    const std::string_view name = Trim(text.substr(0, slash));
    if (!name.starts_with('#')) {
        value = ThemeColor(name);
    } else if (const std::optional<Color> color = Color::Parse(name)) {
        value = *color;
    } else {
        throw FieldError(fmt::format("'{}' is not #RRGGBB or #RRGGBBAA", name));
    }
    if (slash != std::string_view::npos) {
        // Multiplies instead of replacing, so "#FF000080/0.5" has an alpha of 128 / 255 * 0.5,
        // about 0.25.
        value.a *= ParseNumbers(text.substr(slash + 1), {1})[0];
    }
}

} // namespace engine
