/*
 * Events are queued as they arrive, and Process works them off in order through the Take overload
 * for their type. Pressed and released keys last until the next Process, while held keys stay set
 * until they are let go. With a component in focus, key presses and text go to it and not into the
 * pressed keys.
 */
#include "engine/input/Input.h"

namespace engine {
namespace {

Input* g_current = nullptr;

template <class Function>
void TellKeyboardHandler(Component* component, Function tell) {
    // Without a component the cast gives null, and nothing is told.
    if (auto* handler = dynamic_cast<KeyboardHandler*>(component)) {
        RunGuarded(*component, [&] { tell(*handler); });
    }
}

} // namespace

Input::Input(HitTester hitTest) : m_pointers(std::move(hitTest)) {
    g_current = this;
}

Input::~Input() {
    g_current = nullptr;
}

Input& Input::Current() {
    if (!g_current) {
        throw std::logic_error("there is no input");
    }
    return *g_current;
}

void Input::SetFocus(Component* component) {
    // The new focus is in place before the old component hears of its loss, so its handler already
    // sees the change.
    if (Component* previous = std::exchange(Current().m_focus, component); previous != component) {
        TellKeyboardHandler(previous, [](KeyboardHandler& handler) { handler.OnFocusLost(); });
    }
}

void Input::Process() {
    m_pressed.reset();
    m_released.reset();
    m_pointers.BeginFrame();
    // The queue is emptied first: an event that a handler adds waits for the next call and does
    // not disturb this loop.
    for (const Event& event : std::exchange(m_queue, {})) {
        std::visit([this](const auto& alternative) { Take(alternative); }, event);
    }
    m_pointers.EndFrame();
}

void Input::Take(const PointerEvent& event) {
    const Node* pressed = m_pointers.Route(event);
    // Checked after routing, so a focus that a handler took during this very press is judged too.
    if (event.Action == PointerEvent::Phase::Down && m_focus && !(pressed && pressed->IsWithin(m_focus->GetNode()))) {
        SetFocus(nullptr);
    }
}

void Input::Take(const WheelEvent& event) {
    m_pointers.Scroll(event.Delta);
}

void Input::Take(const KeyEvent& event) {
    const size_t index = Index(event.Code);
    m_held[index] = event.Down;
    if (!event.Down) {
        m_released.set(index);
    } else if (m_focus) {
        TellKeyboardHandler(m_focus, [&](KeyboardHandler& handler) { handler.OnKeyPressed(event.Code); });
    } else if (!event.Repeat) {
        m_pressed.set(index);
    }
}

void Input::Take(const TextEvent& event) {
    TellKeyboardHandler(m_focus, [&](KeyboardHandler& handler) { handler.OnTextTyped(event.Text); });
}

void Input::Take(WindowEvent event) {
    if (event == WindowEvent::PointerLeft) {
        m_pointers.OnMouseLeft();
    } else if (event == WindowEvent::FocusLost || event == WindowEvent::Minimised) {
        m_pointers.ReleaseAll();
        // The key-up events may go to another window now, so held keys count as released here
        // instead of staying held.
        m_released |= m_held;
        m_held.reset();
    }
}

} // namespace engine
