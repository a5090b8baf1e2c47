#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Color.h"

// How values are written in templates. A type can be a field as soon as a ParseField for it is declared in its own
// namespace; on bad text that throws, and the loader adds the file and the line.

namespace engine {

/// A value in a template that cannot be understood.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string_view Trim(std::string_view text);
/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");
/// The numbers of a text, which must be as many as one of `allowedCounts`.
std::vector<float> ParseNumbers(std::string_view text, std::initializer_list<size_t> allowedCounts);
int64_t ParseInteger(std::string_view text);
/// The index of a name; case, hyphens and underscores do not count.
size_t ParseChoice(std::string_view text, std::span<const std::string_view> names);

void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, std::string& value);
/// "x y", or one number for both.
void ParseField(std::string_view text, Vec2& value);
/// "x y z" or "x y".
void ParseField(std::string_view text, Vec3& value);
/// "x y width height".
void ParseField(std::string_view text, Rect& value);
/// "all", "horizontal vertical" or "left top right bottom".
void ParseField(std::string_view text, Insets& value);
/// "#RRGGBB", "#RRGGBBAA" or a colour of the theme, each optionally with an opacity: "gold/0.5".
void ParseField(std::string_view text, Color& value);

template <std::integral Integer>
    requires(!std::same_as<Integer, bool>)
void ParseField(std::string_view text, Integer& value) {
    const int64_t number = ParseInteger(text);
    if (!std::in_range<Integer>(number)) {
        throw FieldError(std::string(text) + " is out of range");
    }
    value = static_cast<Integer>(number);
}

} // namespace engine

#define ENGINE_REPEAT_1(...) ENGINE_REPEAT_2(ENGINE_REPEAT_2(ENGINE_REPEAT_2(ENGINE_REPEAT_2(__VA_ARGS__))))
#define ENGINE_REPEAT_2(...) ENGINE_REPEAT_3(ENGINE_REPEAT_3(ENGINE_REPEAT_3(ENGINE_REPEAT_3(__VA_ARGS__))))
#define ENGINE_REPEAT_3(...) ENGINE_REPEAT_4(ENGINE_REPEAT_4(ENGINE_REPEAT_4(ENGINE_REPEAT_4(__VA_ARGS__))))
#define ENGINE_REPEAT_4(...) ENGINE_REPEAT_5(ENGINE_REPEAT_5(__VA_ARGS__))
#define ENGINE_REPEAT_5(...) __VA_ARGS__
#define ENGINE_PARENTHESES ()
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_STEP
#define ENGINE_FOR_EACH_STEP(macro, type, first, ...) \
    macro(type, first) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENTHESES(macro, type, __VA_ARGS__))
/// Expands to `macro(type, name)` for each of up to 200 names.
#define ENGINE_FOR_EACH(macro, type, ...) __VA_OPT__(ENGINE_REPEAT_1(ENGINE_FOR_EACH_STEP(macro, type, __VA_ARGS__)))

#define ENGINE_ENUM_NAME(Enum, name) #name,
#define ENGINE_ENUM_VALUE(Enum, name) Enum::name,

/// Lets templates write the listed values of an enumeration by name. Goes in the enumeration's namespace.
#define ENGINE_ENUM(Enum, ...)                                                                               \
    inline void ParseField(std::string_view text, Enum& value) {                                             \
        static constexpr std::string_view kNames[] = {ENGINE_FOR_EACH(ENGINE_ENUM_NAME, Enum, __VA_ARGS__)}; \
        static constexpr Enum kValues[] = {ENGINE_FOR_EACH(ENGINE_ENUM_VALUE, Enum, __VA_ARGS__)};           \
        value = kValues[::engine::ParseChoice(text, kNames)];                                                \
    }
