/*
 * Drives an offscreen engine one fixed frame at a time, and lets tests find nodes and act on them
 * as a player would. Find resolves a target to a node, Tap picks a point on it that a hit test
 * really reaches, and Post turns that into an event for the next Step. Whatever cannot be found or
 * reached ends in Fail, whose message carries a dump of the visible tree. Logged errors collect in
 * m_errors and fail the test in the destructor, unless TakeErrors has removed them.
 */
#include "support/engine/Driver.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/scene/templates/TemplateLibrary.h"
#include "engine/ui/HitTest.h"

namespace engine {
namespace {

using Phase = PointerEvent::Phase;

// Judges this node alone. Hiding passes down because VisitVisible does not enter a hidden node.
bool IsVisible(const Node& node) {
    const CanvasGroup* group = node.Peek<CanvasGroup>();
    return node.IsActive() && !(group && group->IsEnabled() && group->Alpha <= 0);
}

// Visits parents before their children. The starting node itself is left out, and its direct
// children have depth 0.
void VisitVisible(Node& node, const std::function<void(Node&, int depth)>& visit, int depth = 0) {
    for (const auto& child : node.OwnedChildren()) {
        if (IsVisible(*child)) {
            visit(*child, depth);
            VisitVisible(*child, visit, depth + 1);
        }
    }
}

const Text* SeenText(const Node& node) {
    const Text* text = node.Peek<Text>();
    return text && text->IsEnabled() && text->IsSeen() ? text : nullptr;
}

std::string Reading(const Text& text) {
    // Strips only colour tags with a hexadecimal value: "<color=#ff0000>3</color> left" reads "3
    // left", while a tag without a value stays and can be found.
    static const std::regex kTags("<color=#[0-9A-Fa-f]+>|</color>");
    // Searches read every visible text, so the regex runs only where a tag is possible.
    const bool mayHaveTags = text.RichText && text.Value.find('<') != std::string::npos;
    return mayHaveTags ? std::regex_replace(text.Value, kTags, "") : text.Value;
}

// The last name must be the node's own. The others must occur above it in that order, with any
// nodes in between: "Shop/Buy" matches Shop/Panel/Buy, but "Shop/Panel" does not.
bool MatchesPath(const Node& node, std::vector<std::string_view> names) {
    if (names.empty() || node.Name != names.back()) {
        return false;
    }
    for (const Node* above = &node; above && !names.empty(); above = above->Parent()) {
        if (above->Name == names.back()) {
            names.pop_back();
        }
    }
    return names.empty();
}

bool IsMaskedOut(Vec2 point, const Node* node) {
    // Starts at the node itself, so its own mask counts too.
    for (; node; node = node->Parent()) {
        if (const Mask* mask = node->Peek<Mask>(); mask && mask->IsEnabled() && !node->WorldRect().Contains(point)) {
            return true;
        }
    }
    return false;
}

/// Whether a pointer at the point lands on the node, or on something that clicks the same.
bool Reaches(Vec2 point, Node& node) {
    Node* hit = HitTest(point).target;
    if (!hit || !Screen::SafeArea().Contains(point) || IsMaskedOut(point, &node)) {
        return false;
    }
    const Handle<Node> clicked = FindHandler<ClickHandler>(hit);
    // A label inside a button counts as the button and the other way round, as does a separate
    // node whose click ends at the same handler. Without the test for null, two nodes that both
    // lack a handler would pass as equal.
    return hit->IsWithin(node) || node.IsWithin(*hit) || (clicked && clicked == FindHandler<ClickHandler>(&node));
}

std::optional<Vec2> FindReachablePoint(Node& node) {
    const Rect rect = node.WorldRect();
    // Tries the centre first and then points towards the corners, for a node that is partly
    // covered. In a rect at 100,100 of size 200x50, the second point is 140,140.
    for (const Vec2 share : {Vec2(0.5f), Vec2(0.2f, 0.8f), Vec2(0.8f), Vec2(0.2f), Vec2(0.8f, 0.2f), Vec2(0.03f)}) {
        if (const Vec2 point = rect.Position() + rect.Size() * share; Reaches(point, node)) {
            return point;
        }
    }
    return std::nullopt;
}

// Prefers the first match that a pointer can reach, so that a twin covered by a dialog does not
// win. If none is reachable, the first match in tree order is returned, which lets Tap scroll to
// it or say what is in the way.
Node* FindBest(const std::function<bool(const Node&)>& matches) {
    std::vector<Node*> found;
    VisitVisible(Scene::Current().Root(), [&](Node& node, int) {
        if (matches(node)) {
            found.push_back(&node);
        }
    });
    const auto reachable =
        std::ranges::find_if(found, [](Node* node) { return FindReachablePoint(*node).has_value(); });
    return reachable != found.end() ? *reachable : found.empty() ? nullptr : found.front();
}

std::string Describe(const Node& node) {
    std::string line = node.Name;
    for (const auto& component : node.OwnedComponents()) {
        line += fmt::format(component->IsEnabled() ? fmt::runtime(" <{}>") : fmt::runtime(" <{} off>"),
                            component->GetComponentType().Name());
    }
    const Rect rect = node.WorldRect();
    line += fmt::format(" at {:.0f},{:.0f} size {:.0f}x{:.0f}", rect.x, rect.y, rect.width, rect.height);
    if (const Text* text = SeenText(node)) {
        line += fmt::format(" \"{}\"", Reading(*text));
    }
    return line;
}

} // namespace

Driver::Driver(glm::ivec2 screenSize)
    : m_engine(std::make_unique<Engine>(WindowSettings{.Title = "Test", .Size = screenSize, .Offscreen = true})) {
    // Lines below error level are dropped while the driver lives, and nothing is passed on to the
    // previous sink. The lock is there because other threads may log too.
    m_previousSink = SetLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            const std::lock_guard lock(m_errorsMutex);
            m_errors.emplace_back(line);
        }
    });
}

Driver::~Driver() {
    // The engine goes first, so that errors logged during its teardown still count. The sink
    // captures `this` and so must be replaced before the driver is gone.
    m_engine.reset();
    SetLogSink(std::move(m_previousSink));
    // An error in an update comes again with every frame.
    std::ranges::sort(m_errors);
    m_errors.erase(std::unique(m_errors.begin(), m_errors.end()), m_errors.end());
    for (const std::string& error : m_errors) {
        ADD_FAILURE() << "Logged error: " << error;
    }
}

// Empties the list, so a test that expects errors can check them here without failing at the end.
std::vector<std::string> Driver::TakeErrors() {
    const std::lock_guard lock(m_errorsMutex);
    return std::exchange(m_errors, {});
}

// Throws instead of recording a failure, so the test does not go on with a node it never found.
void Driver::Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}\n{}", problem, Dump()));
}

Node& Driver::Show(std::string_view templatePath) {
    // The canvas is reused, so a second template appears alongside the first rather than in its
    // place.
    if (!m_canvas) {
        m_canvas = Node::Create("Canvas");
        m_canvas->Add<ScreenCanvas>();
    }
    const Handle<Node> shown = Instantiate(templatePath, m_canvas);
    Step();
    return *shown;
}

Node& Driver::ShowXml(std::string xml) {
    // A new number for each call keeps a later text from redefining an earlier template.
    const std::string path = fmt::format("Shown{}", ++m_definedTemplates);
    Scene::Current().Templates().Define(path, std::move(xml));
    return Show(path);
}

void Driver::Resize(glm::ivec2 screenSize) {
    m_engine->SetScreenSize(screenSize);
    Step();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (RealTime) {
            // FramesIn(1) is the number of frames in a second, which makes the limiter hold real
            // speed.
            m_limiter.Wait(FramesIn(1));
        }
        if (BeforeFrame) {
            BeforeFrame();
        }
        m_engine->Step(FrameSeconds);
    }
}

void Driver::Run(double seconds) {
    Step(FramesIn(seconds));
}

void Driver::WaitUntil(const std::function<bool()>& condition, double timeout) {
    // Checks before each frame and once more after the last, so a condition that already holds
    // costs no frame. The timeout is counted in frames: at 1/60 s each, 10 seconds allow 600,
    // however long they really take.
    for (int framesLeft = FramesIn(timeout); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            Fail(fmt::format("Still waiting after {} seconds", timeout));
        }
        Step();
    }
}

Node& Driver::WaitFor(const std::string& path, double timeout) {
    WaitUntil([&] { return TryFind(path) != nullptr; }, timeout);
    return Find(path);
}

Text& Driver::WaitForText(std::string_view text, double timeout) {
    WaitUntil([&] { return Shows(text); }, timeout);
    return *TryFindText(text);
}

Handle<Node> Driver::TryFind(std::string_view path) const {
    const std::vector<std::string_view> names = Split(path, "/");
    return FindBest([&](const Node& node) { return MatchesPath(node, names); });
}

Node& Driver::Find(const Target& target) const {
    // A target that holds a node is taken as it is, even if hidden. Only a path is searched for
    // among the visible nodes.
    Node* node = target.m_node ? target.m_node : TryFind(target.m_path).Get();
    if (!node) {
        Fail(fmt::format("No visible node is '{}'", target.m_path));
    }
    return *node;
}

Handle<Text> Driver::TryFindText(std::string_view text) const {
    // An exact reading wins over one that merely contains the text, even if only the latter can be
    // reached: "Play" finds the button "Play" although "Play again" may come earlier in the tree.
    Node* found = FindBest([&](const Node& node) { return SeenText(node) && Reading(*SeenText(node)) == text; });
    if (!found) {
        found = FindBest([&](const Node& node) {
            return SeenText(node) && Reading(*SeenText(node)).find(text) != std::string::npos;
        });
    }
    return found ? found->Get<Text>() : nullptr;
}

std::string Driver::TextOf(const Target& target) const {
    return Reading(*Find(target).GetInChildren<Text>());
}

Vec2 Driver::PointOf(const Target& target) const {
    return Find(target).WorldRect().Center();
}

bool Driver::CanTap(const Target& target) const {
    return FindReachablePoint(Find(target)).has_value();
}

std::string Driver::Dump() const {
    std::string dump;
    VisitVisible(Scene::Current().Root(),
                 [&dump](Node& node, int depth) { dump += fmt::format("{:{}}{}\n", "", depth * 2, Describe(node)); });
    return dump;
}

std::vector<std::string> Driver::OverflowingTexts() const {
    std::vector<std::string> overflowing;
    VisitVisible(Scene::Current().Root(), [&overflowing](Node& node, int) {
        if (SeenText(node) && !node.GetInParents<TextInput>()) {
            const TextLayout& layout = node.Peek<Text>()->Arranged();
            // The room above and below the letters may stick out.
            const Vec2 allowed = node.Size() + Vec2(1, layout.FontSize() / 4);
            if (layout.Bounds().width > allowed.x || layout.Bounds().height > allowed.y) {
                overflowing.push_back(fmt::format("{}: \"{}\"", node.Path(), SeenText(node)->Value));
            }
        }
    });
    return overflowing;
}

std::filesystem::path Driver::Screenshot(std::string_view name) {
    // Goes two levels up from the running binary, so /build/bin/tests gives /build. It relies on
    // Linux's /proc.
    const std::filesystem::path buildFolder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    const std::filesystem::path path = buildFolder / "screenshots" / fmt::format("{}.png", name);
    Capture().SavePng(path);
    return path;
}

void Driver::ScrollIntoView(const Target& target) {
    Node& node = Find(target);
    // Goes on past the first match, as a scroll view may lie inside another one.
    for (Node* above = node.Parent(); above; above = above->Parent()) {
        ScrollView* view = above->Peek<ScrollView>();
        if (!view || !view->Content || !node.IsWithin(*view->Content)) {
            continue;
        }
        const Rect room = above->LocalRect();
        const Rect rect = node.RectIn(*above);
        // The smallest move that brings the node inside. If the room spans 0 to 100 and the node
        // 120 to 150, the shift is 100 - 150 = -50, and the node ends at 70 to 100.
        const Vec2 shift = glm::max(room.Min() - rect.Min(), 0.0f) + glm::min(room.Max() - rect.Max(), 0.0f);
        // The two flags act as 0 or 1, so an axis that the view does not scroll stays where it is.
        view->Content->SetAnchoredPosition(view->Content->AnchoredPosition() +
                                           shift * Vec2(view->Horizontal, view->Vertical));
        // A glide still under way would carry the node off again in the next frames.
        view->Velocity = {0, 0};
    }
}

void Driver::Tap(const Target& target) {
    Node& node = Find(target);
    // Scrolls only if no point can be reached, so a visible node is tapped where it is.
    if (!FindReachablePoint(node)) {
        ScrollIntoView(node);
    }
    const std::optional<Vec2> point = FindReachablePoint(node);
    if (!point) {
        // Names what lies over the centre, as a hint at what covers the node.
        const Node* hit = HitTest(PointOf(node)).target;
        Fail(fmt::format("A tap on {} would land on {}", node.Path(), hit ? hit->Path() : "nothing"));
    }
    TapAt(*point);
}

void Driver::TapText(std::string_view text) {
    const Handle<Text> found = TryFindText(text);
    if (!found) {
        Fail(fmt::format("No visible text reads '{}'", text));
    }
    Tap(found);
}

void Driver::TapAt(Vec2 point, int pointerId) {
    // Both in one frame, so that a target which is still sliding in cannot slip away in between.
    Post(Phase::Down, point, pointerId);
    Post(Phase::Up, point, pointerId);
    Step(2);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds, int pointerId) {
    Press(from, pointerId);
    // Counts from 1, so the first move already leaves `from` and the last one lands on `to`. Four
    // frames give shares of 0.25, 0.5, 0.75 and 1.
    for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), pointerId);
    }
    Release(pointerId);
}

void Driver::Pinch(Vec2 center, float fromDistance, float toDistance, double seconds) {
    // Both fingers are posted before the one Step, so they move in the same frame. Widening from
    // 100 to 200 around x = 300 takes them from 250 and 350 to 200 and 400.
    const auto postBoth = [&](Phase phase, float distance) {
        Post(phase, center - Vec2(distance / 2, 0), 0);
        Post(phase, center + Vec2(distance / 2, 0), 1);
        Step();
    };
    postBoth(Phase::Down, fromDistance);
    for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
        postBoth(Phase::Move, Lerp(fromDistance, toDistance, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    postBoth(Phase::Up, toDistance);
}

void Driver::Wheel(Vec2 point, float notches) {
    // The wheel event carries no position, so the mouse has to be over the point beforehand.
    Post(Phase::Move, point, kLeftMouseButton);
    m_engine->Post(WheelEvent{{0, notches}});
    Step();
}

void Driver::Press(Vec2 point, int pointerId) {
    Post(Phase::Down, point, pointerId);
    Step();
}

void Driver::MoveTo(Vec2 point, int pointerId) {
    Post(Phase::Move, point, pointerId);
    Step();
}

void Driver::Release(int pointerId) {
    // Lifts the pointer where it last was, so that letting go does not count as another move.
    Post(Phase::Up, Input::GetPointer(pointerId).Position, pointerId);
    Step();
}

void Driver::Type(std::string text) {
    m_engine->Post(TextEvent{std::move(text)});
    Step();
}

void Driver::PressKey(Key key) {
    // Press and release get a frame each, so code that polls the key can see it held.
    for (const bool isDown : {true, false}) {
        m_engine->Post(KeyEvent{key, isDown, false});
        Step();
    }
}

int Driver::FramesIn(double seconds) const {
    // At least one frame, so that a duration of zero still has an effect and Drag and Pinch never
    // divide by zero.
    return std::max(static_cast<int>(std::lround(seconds / FrameSeconds)), 1);
}

void Driver::Post(Phase phase, Vec2 point, int pointerId) {
    // Ids from 0 up are fingers and go straight to the engine. Negative ids stand for mouse
    // buttons and take the longer way through a raw SDL event and the translator, which tests that
    // translation as well.
    if (pointerId >= 0) {
        m_engine->Post(PointerEvent{phase, pointerId, point});
        return;
    }
    // In whole points from the top left, as the window system reports the mouse.
    const Vec2 size = Screen::Size();
    const int x = static_cast<int>(std::lround(point.x));
    // SDL counts y from the top and the engine from the bottom: on a screen 1000 high, 300 becomes
    // 700.
    const int y = static_cast<int>(std::lround(size.y - point.y));
    SDL_Event raw{};
    if (phase == Phase::Move) {
        raw.type = SDL_MOUSEMOTION;
        raw.motion.x = x;
        raw.motion.y = y;
    } else {
        raw.type = phase == Phase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // A negative id that is neither the right nor the middle button counts as the left one.
        raw.button.button = pointerId == kRightMouseButton    ? SDL_BUTTON_RIGHT
                            : pointerId == kMiddleMouseButton ? SDL_BUTTON_MIDDLE
                                                              : SDL_BUTTON_LEFT;
        raw.button.x = x;
        raw.button.y = y;
    }
    if (const std::optional<Event> event = m_translator.Translate(raw, size, size)) {
        m_engine->Post(*event);
    }
}

} // namespace engine
