/*
 * Drives the window, input, scene, sound and drawing from one loop. Run passes the window's events
 * to Post, then steps the scene, updates the sound, draws, presents and waits out the rest of the
 * frame. Step can also be called alone, to advance the scene by a chosen time without drawing.
 * Each step first measures the screen, so layout and drawing share one size.
 */
#include "engine/Engine.h"

#include <chrono>

#include <malloc.h>

#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

/// How often a minimised window looks whether it is back.
constexpr int kPausedFrameRate = 10;

Engine* g_current = nullptr;

/// Left to itself, the allocator takes ever larger blocks from the heap once a bitmap or a decoded tune has been freed,
/// and the holes that those leave there never go back to the system.
void KeepLargeBlocksOffTheHeap() {
    // Blocks of 1 MiB and more get a mapping of their own, which goes back to the system when
    // freed. Setting a threshold also stops glibc from adjusting it by itself.
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

// Each canvas takes the screen's size first, because its layout is worked out within that size.
void SettleCanvases() {
    for (ScreenCanvas* canvas : ScreenCanvas::All()) {
        canvas->FitToScreen();
        SettleLayout(canvas->GetNode());
    }
}

} // namespace

Engine::Engine(const WindowSettings& settings)
    : m_window(settings),
      m_offscreenSize(settings.Offscreen ? std::optional(settings.Size) : std::nullopt),
      m_renderer(std::make_unique<Renderer>()),
      m_input(std::make_unique<Input>(HitTest)),
      m_scene(std::make_unique<Scene>()) {
    g_current = this;
    KeepLargeBlocksOffTheHeap();
    MeasureScreen();
}

Engine::~Engine() {
    // Done while the engine is whole and still current, so that nodes can reach it as they are
    // destroyed.
    m_scene->Clear();
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) {
        throw std::logic_error("there is no engine");
    }
    return *g_current;
}

void Engine::SetScreenSize(glm::ivec2 size) {
    // Each axis is raised separately: asking for 800x600 with a least size of 1024x500 gives
    // 1024x600.
    size = glm::max(size, m_leastScreenSize);
    if (m_offscreenSize) {
        m_offscreenSize = size;
    } else {
        m_window.Resize(size);
    }
}

void Engine::SetLeastScreenSize(glm::ivec2 size) {
    m_leastScreenSize = size;
    if (m_offscreenSize) {
        m_offscreenSize = glm::max(*m_offscreenSize, size);
    } else {
        m_window.SetLeastSize(size);
    }
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    // Lives only as long as Run, so an engine that is merely stepped has no mixer.
    Mixer mixer;
    FrameLimiter limiter;
    Clock::time_point lastFrame = Clock::now();
    while (!m_isQuitting) {
        while (const std::optional<Event> event = m_window.PollEvent()) {
            Post(*event);
        }
        mixer.SetPaused(m_isPaused);
        // Checked again because an event just taken may have paused or quit the engine.
        if (!m_isPaused && !m_isQuitting) {
            const Clock::time_point now = Clock::now();
            Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
            mixer.Update();
            m_renderer->DrawFrame(m_scene->Root(), Screen::s_size);
            m_window.Present();
        }
        limiter.Wait(m_isPaused ? kPausedFrameRate : TargetFrameRate);
    }
}

void Engine::Quit() {
    // The flag is set before the signal, so a listener that calls Quit again does not set it off
    // twice.
    if (!std::exchange(m_isQuitting, true)) {
        OnQuitting.Invoke();
    }
}

void Engine::Post(const Event& event) {
    // Only queued here; the input is processed inside the next step.
    m_input->Queue(event);
    if (const auto* change = std::get_if<WindowEvent>(&event)) {
        if (*change == WindowEvent::CloseRequested) {
            Quit();
        } else if (*change == WindowEvent::Minimised || *change == WindowEvent::Restored) {
            SetPaused(*change == WindowEvent::Minimised);
        } else if (*change == WindowEvent::Resized && !m_offscreenSize) {
            // Without a window manager to hold the least size, the window is grown back.
            m_window.KeepLeastSize();
        }
    }
}

void Engine::SetPaused(bool paused) {
    // A repeated event that changes nothing does not reach the listeners.
    if (std::exchange(m_isPaused, paused) != paused) {
        OnPauseChanged.Invoke(paused);
    }
}

void Engine::Step(double seconds) {
    if (!m_isPaused) {
        MeasureScreen();
        m_scene->RunFrame(
            seconds, [this] { m_input->Process(); }, SettleCanvases);
    }
}

void Engine::MeasureScreen() {
    // At least 1 on each axis, so a window without an area never gives a size of zero.
    const glm::ivec2 size = glm::max(m_offscreenSize.value_or(m_window.Size()), 1);
    Screen::s_dpi = m_window.Dpi();
    // The new size is stored before the canvases settle, and an unchanged size costs no layout
    // here.
    if (std::exchange(Screen::s_size, size) != size) {
        SettleCanvases();
    }
}

// Uses the size last measured, so a new screen size shows only after a step.
Bitmap Engine::Capture() {
    return m_renderer->Capture(m_scene->Root(), Screen::s_size);
}

} // namespace engine
