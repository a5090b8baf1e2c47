#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class FieldContext;

/// A field that names one of the game's localised texts. CheckTemplates verifies that the text exists.
struct TextKey {
    std::string Key;

    /// The text in the current language; the key itself while the game has set no resolver.
    std::string Resolve() const;
    operator const std::string&() const { return Key; }
    explicit operator bool() const { return !Key.empty(); }
};

void ParseField(std::string_view text, TextKey& value, FieldContext& context);

/// Tells the engine how to turn a key into a text.
void SetTextResolver(std::function<std::string(const std::string& key)> resolver);

} // namespace engine
