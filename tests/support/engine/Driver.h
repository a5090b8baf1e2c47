#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Prelude.h"
#include "engine/platform/EventTranslator.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// Plays the part of the user in tests: runs the real engine off screen on a clock of its own, and operates it through
/// the same events that a window sends. Frames are only drawn when pixels are asked for.
///
/// Whatever cannot be done throws, with the visible tree in the message. A logged error fails the test unless it is
/// claimed with TakeErrors.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr glm::ivec2 kPortrait{540, 960};
    static constexpr glm::ivec2 kLandscape{1280, 720};

    /// A node to act on: a path as Node::Find takes it, a node, or a component on one.
    class Target {
    public:
        Target(const char* path) : m_path(path) {}
        Target(std::string path) : m_path(std::move(path)) {}
        Target(Node& node) : m_node(&node) {}
        Target(const Component& component) : m_node(&component.GetNode()) {}
        template <class T>
        Target(const Handle<T>& handle) : Target(*handle) {}

    private:
        friend class Driver;

        std::string m_path;
        Node* m_node = nullptr;
    };

    explicit Driver(glm::ivec2 screenSize = kPortrait);
    ~Driver();

    /// Runs before every frame.
    std::function<void()> BeforeFrame;
    /// Makes frames last as long as they count, for when a server on the real clock takes part.
    bool RealTime = false;
    /// Longer frames, as a slow device has them, get through the same time with less work.
    double FrameSeconds = kFrameSeconds;

    // Setting the stage

    /// Instantiates a template on a screen canvas that the driver keeps, and runs a frame.
    Node& Show(std::string_view templatePath);
    /// The same for a template given as text.
    Node& ShowXml(std::string xml);
    void Resize(glm::ivec2 screenSize);
    Engine& GetEngine() { return *m_engine; }

    // Time

    /// At least one.
    int FramesIn(double seconds) const;
    void Step(int frames = 1);
    void Run(double seconds);
    /// Runs frames until the condition holds; throws after that many seconds of the driver's clock.
    void WaitUntil(const std::function<bool()>& condition, double timeout = 10);
    Node& WaitFor(const std::string& path, double timeout = 10);
    Text& WaitForText(std::string_view text, double timeout = 10);

    // Looking. Only what is active and not wholly faded is found; of several, one that can be tapped is preferred.

    Handle<Node> TryFind(std::string_view path) const;
    Node& Find(const Target& target) const;
    /// The first active component of a class, or the one on the target.
    template <class T>
    T& Find() const {
        return *Scene::Current().Root().GetInChildren<T>();
    }
    template <class T>
    T& Find(const Target& target) const {
        return *Find(target).Get<T>();
    }
    /// A text that reads so, colour tags aside, or failing that one that contains it.
    Handle<Text> TryFindText(std::string_view text) const;
    bool Shows(std::string_view text) const { return TryFindText(text); }
    /// What the first text at or below the target reads.
    std::string TextOf(const Target& target) const;
    /// The middle of the target on the screen.
    Vec2 PointOf(const Target& target) const;
    /// Whether a tap would reach the target where it is now.
    bool CanTap(const Target& target) const;

    /// The visible tree, a node a line, with components, screen rectangles and texts.
    std::string Dump() const;
    /// The visible texts that stick out of their rectangles, a line for each.
    std::vector<std::string> OverflowingTexts() const;
    Bitmap Capture() { return m_engine->Capture(); }
    /// Saves screenshots/`name`.png in the build folder.
    std::filesystem::path Screenshot(std::string_view name);
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    // Acting. Points are screen pixels. Each of these runs the frames that it takes.

    /// Scrolls the target into view if need be; throws when something else covers it.
    void Tap(const Target& target);
    void TapText(std::string_view text);
    void TapAt(Vec2 point, int pointerId = kLeftMouseButton);
    /// Lets go while still moving, so a short time makes a fling.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3, int pointerId = kLeftMouseButton);
    void Pinch(Vec2 center, float fromDistance, float toDistance, double seconds = 0.3);
    void Wheel(Vec2 point, float notches);
    void Press(Vec2 point, int pointerId = kLeftMouseButton);
    void MoveTo(Vec2 point, int pointerId = kLeftMouseButton);
    void Release(int pointerId = kLeftMouseButton);
    /// Into whatever has the focus.
    void Type(std::string text);
    void PressKey(Key key);
    void ScrollIntoView(const Target& target);

private:
    [[noreturn]] void Fail(std::string_view problem) const;
    void Post(PointerEvent::Phase phase, Vec2 point, int pointerId);

    std::mutex m_errorsMutex;
    std::vector<std::string> m_errors;
    LogSink m_previousSink;
    std::unique_ptr<Engine> m_engine;
    FrameLimiter m_limiter;
    /// The mouse goes through it as the window system's events, as a player's does.
    EventTranslator m_translator;
    Handle<Node> m_canvas;
    int m_definedTemplates = 0;
};

} // namespace engine
