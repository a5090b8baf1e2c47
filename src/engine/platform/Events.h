#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/math/Geometry.h"

namespace engine {

/// Touches have ids from 0 up; the mouse's buttons count down from -1.
constexpr int kLeftMouseButton = -1;
constexpr int kRightMouseButton = -2;
constexpr int kMiddleMouseButton = -3;

// clang-format off
enum class Key : uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Plus, Minus, BackQuote, Shift, Control, Alt,
    Count
};
// clang-format on

/// A finger or the mouse. Positions are pixels from the window's lower left corner. The mouse moves as its left
/// button, whichever buttons are held.
struct PointerEvent {
    enum class Phase : uint8_t { Down, Move, Up };
    Phase Action = Phase::Move;
    int Id = kLeftMouseButton;
    Vec2 Position{};
};

/// Notches of the wheel; y is positive away from the user.
struct WheelEvent {
    Vec2 Delta{};
};

struct KeyEvent {
    Key Code = Key::Escape;
    bool Down = true;
    bool Repeat = false;
};

/// Typed characters in UTF-8.
struct TextEvent {
    std::string Text;
};

enum class WindowEvent : uint8_t { Resized, Minimised, Restored, FocusLost, PointerLeft, CloseRequested };

using Event = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, WindowEvent>;

} // namespace engine
