/*
 * Translates one SDL event at a time into the engine's Event, or into nothing when it has no
 * counterpart. Translate picks the case by event type and leaves keys, mouse buttons and window
 * changes to stateless helpers. Only touches need memory: TouchId keeps in m_fingers which finger
 * holds which id, so finger events must be passed in the order in which they arrive.
 */
#include "engine/platform/EventTranslator.h"

#include <algorithm>

#include <SDL.h>

namespace engine {
namespace {

using Phase = PointerEvent::Phase;

// Relies on Key listing the letters, the digits and the function keys each as an unbroken run in
// SDL's order. SDLK_c lies 2 after SDLK_a and so becomes Key::C; an enumerator put inside a run
// would shift those after it.
Key Nth(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

std::optional<Key> ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return Nth(Key::A, code - SDLK_a);
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return Nth(Key::Digit0, code - SDLK_0);
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return Nth(Key::F1, code - SDLK_F1);
    }
    switch (code) {
        case SDLK_ESCAPE:
        // The back button of Android acts as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_PLUS:
        // On many layouts plus is the shifted equals key, so this lets it work without Shift.
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: return Key::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return Key::Minus;
        case SDLK_BACKQUOTE: return Key::BackQuote;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        default: return std::nullopt;
    }
}

std::optional<int> ToPointerId(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return kLeftMouseButton;
        case SDL_BUTTON_RIGHT: return kRightMouseButton;
        case SDL_BUTTON_MIDDLE: return kMiddleMouseButton;
        default: return std::nullopt;
    }
}

std::optional<Event> ToWindowEvent(uint8_t kind) {
    switch (kind) {
        // SDL sends this for every change of size, also for those that the program makes itself;
        // SDL_WINDOWEVENT_RESIZED would miss them.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent::Resized;
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent::Minimised;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return WindowEvent::Restored;
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent::FocusLost;
        case SDL_WINDOWEVENT_LEAVE: return WindowEvent::PointerLeft;
        default: return std::nullopt;
    }
}

} // namespace

std::optional<Event> EventTranslator::Translate(const SDL_Event& event, Vec2 sizeInPoints, Vec2 sizeInPixels) {
    const auto toPixels = [&](int x, int y) {
        // Flips y in points before scaling to pixels. In a window of 800 by 600 points and 1600 by
        // 1200 pixels, the point (100, 50) becomes (100, 550) and then (200, 1100). Neither side
        // of sizeInPoints may be zero.
        return Vec2(x, sizeInPoints.y - static_cast<float>(y)) * sizeInPixels / sizeInPoints;
    };
    const auto touch = [&](Phase phase) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        // SDL gives fingers as fractions of the window from its top left corner, so they scale by
        // the pixel size alone.
        return PointerEvent{phase, TouchId(finger.fingerId, phase), Vec2(finger.x, 1 - finger.y) * sizeInPixels};
    };

    switch (event.type) {
        case SDL_MOUSEMOTION:
            return PointerEvent{Phase::Move, kLeftMouseButton, toPixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const std::optional<int> id = ToPointerId(event.button.button)) {
                const Phase phase = event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up;
                return PointerEvent{phase, *id, toPixels(event.button.x, event.button.y)};
            }
            return std::nullopt;
        case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return touch(Phase::Down);
        case SDL_FINGERMOTION: return touch(Phase::Move);
        case SDL_FINGERUP: return touch(Phase::Up);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = ToKey(event.key.keysym.sym)) {
                return KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0};
            }
            return std::nullopt;
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_WINDOWEVENT: return ToWindowEvent(event.window.event);
        case SDL_QUIT: return WindowEvent::CloseRequested;
        default: return std::nullopt;
    }
}

// Looks for the finger's own place first, then for a free one, and only then adds one, so ids stay
// below the largest number of fingers held at once. If fingers 70 and 80 hold 0 and 1 and 70
// lifts, a new finger 90 gets 0.
int EventTranslator::TouchId(int64_t finger, Phase phase) {
    auto place = std::ranges::find(m_fingers, std::optional(finger));
    if (place == m_fingers.end()) {
        place = std::ranges::find(m_fingers, std::optional<int64_t>());
    }
    if (place == m_fingers.end()) {
        // Adding may move the whole vector, so the iterator has to be taken anew.
        place = m_fingers.emplace(place);
    }
    *place = phase == Phase::Up ? std::nullopt : std::optional(finger);
    // The index outlives the clearing above, so a release carries the same id as its press.
    return static_cast<int>(place - m_fingers.begin());
}

} // namespace engine
