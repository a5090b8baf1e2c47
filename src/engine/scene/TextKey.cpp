/*
 * Resolves text keys through one resolver shared by the whole program.
 */
#include "engine/scene/TextKey.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

std::function<std::string(const std::string&)> g_resolver;

} // namespace

std::string TextKey::Resolve() const {
    // Calling an empty std::function would throw, so without a resolver the key stands in for its
    // text.
    return g_resolver && !Key.empty() ? g_resolver(Key) : Key;
}

void ParseField(std::string_view text, TextKey& value, FieldContext& context) {
    value.Key = text;
    if (value) {
        context.NoteTextKey(text);
    }
}

void SetTextResolver(std::function<std::string(const std::string& key)> resolver) {
    g_resolver = std::move(resolver);
}

} // namespace engine
