/*
 * Compares key strokes with bindings and turns bindings into text for display. KeyName relies on
 * the order of engine::Key: letters, digits, function keys, then the named keys from Escape up to
 * Count.
 */
#include "client/shell/settings/KeyBinding.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

namespace {

std::string KeyName(engine::Key key) {
    using enum engine::Key;
    // The size comes from the enum, so a surplus name does not compile, but a missing one leaves
    // an empty string at the end. The names must follow the enum's order.
    constexpr std::array<std::string_view, static_cast<size_t>(Count) - static_cast<size_t>(Escape)> kNames = {
        "Escape", "Return", "Backspace", "Delete",   "Tab",  "Space", "Left",      "Right", "Up",      "Down",
        "Home",   "End",    "PageUp",    "PageDown", "Plus", "Minus", "BackQuote", "Shift", "Control", "Alt"};
    const auto after = [key](engine::Key first) { return static_cast<int>(key) - static_cast<int>(first); };
    if (key <= Z) {
        return {static_cast<char>('A' + after(A))};
    }
    if (key <= Digit9) {
        return std::to_string(after(Digit0));
    }
    // F1 lies at distance 0, hence the added 1: F5 is 4 after F1 and gives "F5".
    return key <= F12 ? fmt::format("F{}", after(F1) + 1) : std::string(kNames.at(static_cast<size_t>(after(Escape))));
}

} // namespace

const KeyBinding& KeyBinding::Escape() {
    static const KeyBinding binding{engine::Key::Escape};
    return binding;
}

bool KeyBinding::MatchesEvent(const KeyStroke& e) const {
    // An unbound key equals no stroke. A binding to Shift+A matches Shift+Alt+A but not A alone,
    // while a binding to A also matches Shift+A.
    return e.Key == Key && (e.shift || !shift) && (e.alt || !alt) && (e.control || !control);
}

void KeyBinding::Change(engine::Key newKey, bool withShift, bool withAlt, bool withControl) {
    *this = {newKey, withShift, withAlt, withControl};
}

std::string KeyBinding::GetDisplayValue() const {
    if (!Key) {
        return {};
    }
    // The first modifier that applies wins, so a binding with both shift and control on A reads
    // "Shift+A".
    return (shift ? "Shift+" : alt ? "Alt+" : control ? "Control+" : "") + KeyName(*Key);
}
