#pragma once

#include <bitset>
#include <string_view>
#include <vector>

#include "engine/input/PointerRouter.h"

namespace engine {

/// What a component derives from in order to have the keyboard to itself, with Input::SetFocus.
class KeyboardHandler {
public:
    /// Also comes again while the key is held.
    virtual void OnKeyPressed(Key key) = 0;
    virtual void OnTextTyped(std::string_view text) = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~KeyboardHandler() = default;
};

/// The state of the keyboard and the pointers in this frame. The engine owns the one instance and feeds it.
class Input {
public:
    explicit Input(HitTester hitTest);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// Whether the key went down in this frame. What is typed into a focused component does not count.
    static bool WasKeyPressed(Key key) { return Current().m_pressed[Index(key)]; }
    static bool WasKeyReleased(Key key) { return Current().m_released[Index(key)]; }
    static bool IsKeyHeld(Key key) { return Current().m_held[Index(key)]; }

    static Vec2 MousePosition() { return GetPointer(kLeftMouseButton).Position; }
    static const Pointer& GetPointer(int id) { return Current().m_pointers.Get(id); }
    /// Whether the finger or mouse button went down in this frame.
    static bool WasPointerPressed(int id) { return Current().m_pointers.WasPressed(id); }
    /// The fingers that are on the screen, by rising id.
    static std::vector<const Pointer*> Touches() { return Current().m_pointers.Touches(); }

    static float DragThreshold() { return Current().m_pointers.DragThreshold; }
    static void SetDragThreshold(float pixels) { Current().m_pointers.DragThreshold = pixels; }

    /// The component, a KeyboardHandler, that gets what is typed; it loses the focus to a press outside its node.
    static Component* Focus() { return Current().m_focus; }
    static void SetFocus(Component* component);

    /// Keeps an event for the next call of Process.
    void Queue(Event event) { m_queue.push_back(std::move(event)); }
    void Process();

private:
    using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

    static Input& Current();
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    void Take(const PointerEvent& event);
    void Take(const WheelEvent& event);
    void Take(const KeyEvent& event);
    void Take(const TextEvent& event);
    void Take(WindowEvent event);

    PointerRouter m_pointers;
    std::vector<Event> m_queue;
    KeySet m_held;
    KeySet m_pressed;
    KeySet m_released;
    Handle<Component> m_focus;
};

} // namespace engine
