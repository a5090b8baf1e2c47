/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's event queue into engine events.
 * The constructor sets hints, starts the video subsystem, then creates the window and its context;
 * what it acquires sits in one Video object. Two units are in use: SDL's window size in points,
 * which resizing and the least size work with, and the drawable size in pixels, which Size
 * reports.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "engine/platform/EventTranslator.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 240;
// Leaves room for the title bar.
constexpr float kLargestShareOfDisplay = 0.94f;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

glm::ivec2 FitToDisplay(glm::ivec2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return size;
    }
    // How many times the size fits into the allowed area, per axis. The smaller factor, capped at
    // 1, scales both sides, so nothing is enlarged. With 1366 by 768 usable, 540 by 960 gets
    // min(2.38, 0.75, 1) and becomes 406 by 722.
    const Vec2 room = Vec2(usable.w, usable.h) * kLargestShareOfDisplay / Vec2(size);
    return glm::round(Vec2(size) * std::min({room.x, room.y, 1.0f}));
}

bool IsDriverWithoutDisplay(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

// Has to run before SDL_CreateWindow, which chooses the pixel format by these attributes.
void RequestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

/// Gives back whatever the constructor got hold of, also when it throws half way.
struct Window::Video {
    SDL_Window* Handle = nullptr;
    SDL_GLContext Context = nullptr;
    EventTranslator Translator;

    // The context goes before the window it was made for, and the subsystem last. Either handle is
    // null if the constructor threw before creating it.
    ~Video() {
        if (Context) {
            SDL_GL_DeleteContext(Context);
        }
        if (Handle) {
            SDL_DestroyWindow(Handle);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    int Display() const { return std::max(SDL_GetWindowDisplayIndex(Handle), 0); }
};

// m_video is complete before the body runs, so a throw from the body still destroys it, although
// ~Window is not called.
Window::Window(const WindowSettings& settings) : m_video(std::make_unique<Video>()) {
    if (settings.Offscreen) {
        // The override wins over an SDL_VIDEODRIVER environment variable. It also leaves the hint
        // set, so the check for a missing display further down lets the offscreen driver pass.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise a touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("No video device");
    }
    // With no display to be found, SDL settles for a driver that shows nothing, and the game would run unseen.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && IsDriverWithoutDisplay(SDL_GetCurrentVideoDriver())) {
        throw std::runtime_error("No display was found; is DISPLAY or WAYLAND_DISPLAY set?");
    }

    RequestContextAttributes();
    const glm::ivec2 size = settings.Offscreen ? settings.Size : FitToDisplay(settings.Size);
    m_video->Handle = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_video->Handle) {
        Fail("Cannot open a window");
    }
    // The fitted size may be below the minimum on a small display; this grows the window again.
    SetLeastSize({kSmallestSide, kSmallestSide});
    m_video->Context = SDL_GL_CreateContext(m_video->Handle);
    if (!m_video->Context) {
        Fail("No OpenGL ES 3 context");
    }
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

std::optional<Event> Window::PollEvent() {
    // Events that translate to nothing are skipped, so an empty result means the queue has run
    // dry.
    for (SDL_Event raw; SDL_PollEvent(&raw);) {
        glm::ivec2 points;
        SDL_GetWindowSize(m_video->Handle, &points.x, &points.y);
        if (std::optional<Event> event = m_video->Translator.Translate(raw, points, Size())) {
            return event;
        }
    }
    return std::nullopt;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_video->Handle);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_video->Handle, &size.x, &size.y);
    return size;
}

void Window::Resize(glm::ivec2 size) {
    SDL_SetWindowSize(m_video->Handle, size.x, size.y);
}

void Window::SetLeastSize(glm::ivec2 size) {
    // Under X11, SDL sends the window back to where it last saw it along with a new minimum. That place can be out of
    // date, as after a first move to the corner of the screen, so an unchanged size, as at every reload, is not sent.
    if (size != m_leastSize) {
        m_leastSize = size;
        SDL_SetWindowMinimumSize(m_video->Handle, size.x, size.y);
    }
    KeepLeastSize();
}

void Window::KeepLeastSize() {
    glm::ivec2 points;
    SDL_GetWindowSize(m_video->Handle, &points.x, &points.y);
    if (glm::any(glm::lessThan(points, m_leastSize))) {
        // Each side is raised on its own: 200 by 500 with a least size of 240 by 240 becomes 240
        // by 500.
        Resize(glm::max(points, m_leastSize));
    }
}

float Window::Dpi() const {
    float dpi = 0;
    return SDL_GetDisplayDPI(m_video->Display(), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

std::vector<glm::ivec2> Window::SupportedResolutions() const {
    std::vector<glm::ivec2> resolutions;
    const int display = m_video->Display();
    // SDL lists the largest mode first, hence the walk backwards. A negative count, its sign of an
    // error, leaves the list empty.
    for (int i = SDL_GetNumDisplayModes(display) - 1; i >= 0; --i) {
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, i, &mode) == 0) {
            resolutions.emplace_back(mode.w, mode.h);
        }
    }
    return resolutions;
}

void Window::KeepAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace engine
