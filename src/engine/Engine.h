#pragma once

#include <memory>
#include <optional>

#include "engine/platform/Window.h"
#include "engine/scene/Signal.h"

namespace engine {

struct Bitmap;
class Input;
class Renderer;
class Scene;

/// Holds the window, the renderer, the input and the scene, and runs their frames. There is one at a time. Its nodes
/// are destroyed before anything else is.
class Engine {
public:
    explicit Engine(const WindowSettings& settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws when there is none.
    static Engine& Current();

    int TargetFrameRate = 60;
    /// True when the window is minimised and false when it is back. No frames run in between.
    Signal<bool> OnPauseChanged;
    /// Once, before the last frame ends.
    Signal<> OnQuitting;

    Window& GetWindow() { return m_window; }
    /// Takes effect with the next frame. Never below the least size.
    void SetScreenSize(glm::ivec2 size);
    /// Off screen as well as in a window; a smaller screen grows to it.
    void SetLeastScreenSize(glm::ivec2 size);

    /// Runs and shows frames on the real clock until Quit is called or the window is closed.
    void Run();
    void Quit();
    bool IsQuitting() const { return m_isQuitting; }

    /// Takes an event as if it came from the window.
    void Post(const Event& event);
    /// Runs one frame that is `seconds` long, without drawing it. Does nothing while paused.
    void Step(double seconds);
    /// Draws the scene as it stands into memory.
    Bitmap Capture();

private:
    void SetPaused(bool paused);
    void MeasureScreen();

    Window m_window;
    /// Off screen, the size is whatever was last asked for.
    std::optional<glm::ivec2> m_offscreenSize;
    glm::ivec2 m_leastScreenSize{1};
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<Scene> m_scene;
    bool m_isPaused = false;
    bool m_isQuitting = false;
};

} // namespace engine
