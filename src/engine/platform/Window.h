#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Events.h"

namespace engine {

struct WindowSettings {
    std::string Title;
    /// Shrunk in proportion when the display is smaller.
    glm::ivec2 Size{540, 960};
    /// No window appears and no display is needed; there is only a context to draw into textures with.
    bool Offscreen = false;
};

/// The program's one window with its OpenGL ES 3 context, and the source of raw input. Throws when either cannot be
/// had.
class Window {
public:
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The next waiting event. Never blocks.
    std::optional<Event> PollEvent();
    /// Shows what was drawn since the last call.
    void Present();

    /// In pixels.
    glm::ivec2 Size() const;
    void Resize(glm::ivec2 size);
    /// The player cannot make it smaller than that, and it grows to that size at once when it is smaller.
    void SetLeastSize(glm::ivec2 size);
    /// Grows it back to the least size, for when nothing else holds it there.
    void KeepLeastSize();
    /// Of the display that the window is on; 0 when it does not say.
    float Dpi() const;
    /// The display's modes, smallest first, one entry for each refresh rate.
    std::vector<glm::ivec2> SupportedResolutions() const;
    /// Holds off the screen saver, or leaves it to the system again.
    void KeepAwake(bool awake);

private:
    struct Video;

    std::unique_ptr<Video> m_video;
    glm::ivec2 m_leastSize{0};
};

} // namespace engine
