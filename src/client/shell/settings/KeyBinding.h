#pragma once

#include <optional>
#include <string>

#include "engine/platform/Events.h"

/// A key with the modifiers that were held with it.
struct KeyStroke {
    engine::Key Key = engine::Key::Escape;
    bool shift = false;
    bool alt = false;
    bool control = false;
};

/// The key that an action is bound to, and the modifiers that it requires.
class KeyBinding {
public:
    /// Empty while nothing is bound.
    std::optional<engine::Key> Key;
    bool shift = false;
    bool alt = false;
    bool control = false;

    static const KeyBinding& Escape();

    /// Further modifiers may be held.
    bool MatchesEvent(const KeyStroke& e) const;
    void Change(engine::Key newKey, bool withShift, bool withAlt, bool withControl);
    /// Such as "Shift+A"; it names one modifier at most.
    std::string GetDisplayValue() const;
};
