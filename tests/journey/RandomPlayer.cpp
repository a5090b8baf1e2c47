/*
 * Feeds a client random input, one weighted action for each Act, notes it in a short trail and
 * then looks for logged errors and a lost connection. The player's choices come from one
 * generator, so adding, removing or reordering a draw changes all that follows under the same
 * seed. ReturnHome instead repeats single purposeful steps until the tabs of the home screen
 * answer. Faults leave as exceptions, and the caller can add the trail to its report.
 */
#include "journey/RandomPlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "client/home/HomeUI.h"
#include "client/home/profile/ChangeNameAndPortraitDialog.h"
#include "client/shell/ConnectionLoss.h"
#include "client/shell/loading/Intro.h"
#include "client/ui/GameUI.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/popups/GenericInfoPopup.h"
#include "client/ui/widgets/GameInputField.h"
#include "client_lib/ClientApplication.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Text.h"

using engine::Key;
using engine::Node;

namespace {

constexpr size_t kTrailLength = 40;
constexpr int kSecondFinger = 2;
constexpr int kStepsToFindHome = 400;
/// Enough for one order.
constexpr double kSecondsOfSense = 1;

/// Mostly a slow device's, on which far more happens in a frame.
constexpr int kFrameRates[] = {4, 6, 6, 8, 8, 10, 10, 15, 30};
// An eighth of a second, used from the start and again on each return home, until ChangeFrameRate
// draws another.
constexpr double kSlowFrameSeconds = 1.0 / 8;
// Entries are drawn with equal chance, so one that is listed twice comes twice as often: 540 by
// 960 in 2 of 9 resizes. The last few are extreme shapes that leave a layout hardly any room.
constexpr glm::ivec2 kScreens[] = {{540, 960}, {540, 960},  {960, 540}, {585, 1266}, {768, 1024},
                                   {700, 700}, {1280, 360}, {200, 900}, {3, 2}};
constexpr Key kCommonKeys[] = {Key::Escape, Key::Escape, Key::Return, Key::Backspace, Key::Space,
                               Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
// Beside ordinary names stands text that a field, a format call, a query or a layout might
// mishandle: a number too low for 32 bits, placeholders, markup, quotes, combining and
// right-to-left letters, line breaks and a very wide word.
constexpr const char* kWords[] = {"Vesper",
                                  "Night Watch",
                                  "a",
                                  " ",
                                  "42",
                                  "-99999999999",
                                  "{3} {} %s %n",
                                  "<color=#f00>red",
                                  "'; DROP TABLE players; --",
                                  "../../\\\"",
                                  "Ünïcödé 星 \U0001F31F",
                                  "مرحبا e\u0301\u200b",
                                  "two\nlines\t",
                                  "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// A node that reacts through another kind of handler is not found by ChooseTappable, so a new kind
// has to be added here.
bool TakesTaps(const Node& node) {
    return node.Peek<engine::ClickHandler>() || node.Peek<engine::PressHandler>();
}

// The centre alone decides: a node that is half visible with its centre outside the safe area does
// not count.
bool IsOnScreen(const Node& node) {
    return engine::Screen::SafeArea().Contains(node.WorldRect().Center());
}

// Whatever is hit at the centre must lie within the node. A dialog drawn over a button thus makes
// the button unreachable, though it is active and on the screen.
bool IsReachable(Node& node) {
    const Node* hit = IsOnScreen(node) ? engine::HitTest(node.WorldRect().Center()).target : nullptr;
    return hit && hit->IsWithin(node);
}

// An inactive node hides its whole branch. One that is off the screen or takes no taps is still
// searched, as its children may qualify.
void CollectTappable(const Node& parent, std::vector<Node*>& found) {
    for (const auto& child : parent.OwnedChildren()) {
        if (child->IsActive()) {
            if (TakesTaps(*child) && IsOnScreen(*child)) {
                found.push_back(child.get());
            }
            CollectTappable(*child, found);
        }
    }
}

// During the search the home screen still exists but is switched off, which tells it apart from
// having no home screen at all.
bool IsSearchingForMatch() {
    return HomeUI::Instance && !HomeUI::Instance->IsActive();
}

bool IsDialogOpen() {
    return GameUI::Instance && GameUI::Instance->GetDialogLayer().HasOpenChildren();
}

} // namespace

RandomPlayer::RandomPlayer(BattleClient& client, uint32_t seed) : m_client(client), m_random(seed) {
    m_client.FrameSeconds = kSlowFrameSeconds;
}

void RandomPlayer::Act() {
    // The weights are relative and need not add up to 100, though each column comes close.
    // PlaySensibly has 0 at home and so is never drawn there.
    static constexpr struct {
        void (RandomPlayer::*Perform)();
        double AtHome;
        double InLevel;
    } kActions[] = {
        {&RandomPlayer::TapSomething, 66, 22},
        {&RandomPlayer::TapAnywhere, 5, 16},
        {&RandomPlayer::DragSomething, 2, 20},
        {&RandomPlayer::DragAnywhere, 6, 5},
        {&RandomPlayer::MoveSecondFinger, 2, 5},
        {&RandomPlayer::Pinch, 0.5, 2},
        {&RandomPlayer::TurnWheel, 6, 2},
        {&RandomPlayer::PressKey, 4, 8},
        {&RandomPlayer::Type, 1, 0.5},
        {&RandomPlayer::Resize, 1, 1},
        {&RandomPlayer::PlaySensibly, 0, 8},
        {&RandomPlayer::ChangeFrameRate, 2, 2},
        {&RandomPlayer::Wait, 4, 8},
        {&RandomPlayer::Draw, 0.2, 0.2},
        {&RandomPlayer::Minimise, 0.1, 0.1},
        {&RandomPlayer::Relaunch, 0.05, 0.1},
    };
    std::vector<double> weights;
    // The weights must keep the order of the table, because the index drawn from them picks the
    // action.
    for (const auto& action : kActions) {
        weights.push_back(LevelUI::Instance ? action.InLevel : action.AtHome);
    }
    // While a field has the focus, two actions in three type into it; the third falls through to
    // the cases below. During a search four in five wait, which gives a match the chance to be
    // found.
    if (engine::Input::Focus() && !OneIn(3)) {
        Type();
    } else if (IsSearchingForMatch() && !OneIn(5)) {
        // The only thing to tap there is the button that cancels.
        Wait();
    } else {
        (this->*kActions[std::discrete_distribution<size_t>(weights.begin(), weights.end())(m_random)].Perform)();
    }
    // Checked after each action, so that a fault is noticed close to the latest line of the trail.
    CheckForFaults();
}

void RandomPlayer::TapSomething() {
    Node* node = ChooseTappable();
    if (!node) {
        return Wait();
    }
    // The point, the count and the note are all taken before the first tap, which may remove the
    // node. A second tap then lands on the same spot, whatever is there by now.
    const engine::Vec2 point = m_client.PointOf(*node);
    const int times = OneIn(10) ? 2 : 1;
    ++m_taps[node->Path()];
    Note(fmt::format("tap {} x{}", node->Path(), times));
    for (int i = 0; i < times; ++i) {
        m_client.TapAt(point, AnyPointer());
    }
    // Mostly too short for what was tapped to have finished moving.
    m_client.Step(Between(0, 1));
}

void RandomPlayer::TapAnywhere() {
    const engine::Vec2 point = AnyPoint();
    Note(fmt::format("tap at {:.0f},{:.0f}", point.x, point.y));
    m_client.TapAt(point, AnyPointer());
}

// Half of the targets lie anywhere, the others are drawn 70 percent of the way to the middle: on a
// screen of 540 by 960 the corner 0,0 becomes 189,336.
void RandomPlayer::DragSomething() {
    if (Node* node = ChooseTappable()) {
        Note("drag " + node->Path());
        // Near the middle lies the own ship, around which most things can be placed.
        const engine::Vec2 to = OneIn(2) ? AnyPoint() : engine::Lerp(AnyPoint(), engine::Screen::Size() / 2.0f, 0.7f);
        m_client.Drag(m_client.PointOf(*node), to, m_client.FrameSeconds, AnyPointer());
    } else {
        DragAnywhere();
    }
}

void RandomPlayer::DragAnywhere() {
    // The points are drawn in separate statements, because the order in which the arguments of one
    // call are evaluated is not fixed and the seed would not settle which is which.
    const engine::Vec2 from = AnyPoint();
    const engine::Vec2 to = AnyPoint();
    Note(fmt::format("drag from {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
    m_client.Drag(from, to, 2 * m_client.FrameSeconds, AnyPointer());
}

/// This finger stays down while other things are done.
void RandomPlayer::MoveSecondFinger() {
    // A finger that is up is put down, on any point if nothing can be tapped. One that is down
    // moves or lifts with equal chance.
    if (!engine::Input::GetPointer(kSecondFinger).IsDown) {
        Node* node = ChooseTappable();
        Note("hold " + (node ? node->Path() : "nothing"));
        m_client.Press(node ? m_client.PointOf(*node) : AnyPoint(), kSecondFinger);
    } else if (OneIn(2)) {
        Note("move the held finger");
        m_client.MoveTo(AnyPoint(), kSecondFinger);
    } else {
        LiftSecondFinger();
    }
}

// Does nothing when the finger is up, so ReturnHome can call it without asking.
void RandomPlayer::LiftSecondFinger() {
    if (engine::Input::GetPointer(kSecondFinger).IsDown) {
        Note("lift the held finger");
        m_client.Release(kSecondFinger);
    }
}

void RandomPlayer::Pinch() {
    // Either distance may be 0 and both may be equal, so a pinch that goes nowhere is among the
    // cases.
    const auto from = static_cast<float>(Between(0, 400));
    const auto to = static_cast<float>(Between(0, 400));
    Note(fmt::format("pinch from {} to {}", from, to));
    m_client.Pinch(AnyPoint(), from, to, 2 * m_client.FrameSeconds);
}

void RandomPlayer::TurnWheel() {
    // Leans to one side: of the 21 values, 12 are negative and 8 positive.
    const int notches = Between(-12, 8);
    Note(fmt::format("wheel {}", notches));
    m_client.Wheel(AnyPoint(), static_cast<float>(notches));
}

void RandomPlayer::PressKey() {
    // One key in three comes from the whole enumeration, which relies on its values running from 0
    // to Count - 1 without gaps.
    const Key key = OneIn(3) ? static_cast<Key>(Between(0, static_cast<int>(Key::Count) - 1)) : OneOf(kCommonKeys);
    Note(fmt::format("key {}", static_cast<int>(key)));
    m_client.PressKey(key);
}

// Does not ask for a focused field, so when drawn from the table the word may go to whatever
// listens for keys.
void RandomPlayer::Type() {
    const std::string word = OneOf(kWords);
    const bool submits = OneIn(2);
    Note(fmt::format("type '{}'{}", word, submits ? " and Return" : ""));
    m_client.Type(word);
    if (submits) {
        m_client.PressKey(Key::Return);
    }
}

void RandomPlayer::Resize() {
    const glm::ivec2 size = OneOf(kScreens);
    Note(fmt::format("resize to {}x{}", size.x, size.y));
    m_client.Resize(size);
}

void RandomPlayer::Wait() {
    Note("wait");
    // Counted in frames, so the time depends on the rate: eight frames last two seconds at 4 a
    // second and about 0.27 at 30.
    m_client.Step(Between(2, 8));
}

/// Random drags alone would never get through a lesson.
void RandomPlayer::PlaySensibly() {
    Note("play sensibly");
    // With a dialog open or a replay running the turn passes with no more than the note.
    if (!IsDialogOpen() && !ClientApplication::Instance->CurrentReplay) {
        m_client.PlayByHand(kSecondsOfSense);
    }
}

void RandomPlayer::ChangeFrameRate() {
    const int rate = OneOf(kFrameRates);
    Note(fmt::format("{} frames a second", rate));
    m_client.FrameSeconds = 1.0 / rate;
}

void RandomPlayer::Draw() {
    Note("draw");
    m_client.Capture();
}

void RandomPlayer::Minimise() {
    Note("minimise");
    m_client.GetEngine().Post(engine::WindowEvent::Minimised);
    m_client.Step(Between(1, 10));
    // The window has to be restored within the same action, or the later ones would go to a
    // minimised client. The step after it lets the client take the event in before the check for
    // faults.
    m_client.GetEngine().Post(engine::WindowEvent::Restored);
    m_client.Step();
}

// Launches without waiting for the game to load, so the next actions can fall into the loading
// screen. The tap counts and the trail carry on.
void RandomPlayer::Relaunch() {
    Note("relaunch");
    m_client.Quit();
    m_client.Launch();
}

void RandomPlayer::ReturnHome() {
    Note("return home");
    // First undoes what random actions may have left behind: the frame rate, a held finger and the
    // window size. In a window of 3 by 2 no tab could sensibly be tapped.
    m_client.FrameSeconds = kSlowFrameSeconds;
    LiftSecondFinger();
    m_client.Resize(OneIn(3) ? TestClient::kLandscape : TestClient::kPortrait);
    m_client.Settle();
    // Home is tried before each step, so one that is usable already costs none. After 400 steps
    // without success the scene is dumped into the exception.
    for (int step = 0; !IsHomeUsable(); ++step) {
        if (step == kStepsToFindHome) {
            throw std::runtime_error("A dead end:\n" + m_client.Dump());
        }
        StepTowardsHome();
        m_client.Settle();
        CheckForFaults();
    }
}

// Not a mere question: it taps both tabs and, if all is well, ends on the combat page. Going to
// research first shows that the pages really change.
bool RandomPlayer::IsHomeUsable() {
    for (const auto& [tab, page] :
         {std::pair("researchTab", HomeUI::kResearchPage), std::pair("combatTab", HomeUI::kCombatPage)}) {
        // The order matters: the home screen is looked for again after the tap, which may have
        // taken it away, before its selected page is read.
        if (!HomeUI::Instance || IsDialogOpen() || !TapIfReachable(tab) || !HomeUI::Instance ||
            HomeUI::Instance->SelectedIdx() != page) {
            return false;
        }
    }
    m_client.Run(1);
    // A time scale other than 1 would mean that something still pauses or speeds up the game.
    return HomeUI::Instance && HomeUI::Instance->IsCombatPageCentred() && engine::Time::Scale() == 1;
}

// Takes one step a call, and the order of the cases matters. The name dialog comes before the
// general one, as it is answered with a name instead of Escape, and dialogs come before the level
// that they may cover.
void RandomPlayer::StepTowardsHome() {
    if (Intro::Instance) {
        m_client.SkipIntro();
    } else if (!HasLocalPlayer()) {
        m_client.WaitUntil([] { return HasLocalPlayer() || Intro::Instance || IsDialogOpen(); }, 120);
    } else if (ChangeNameAndPortraitDialog::Instance &&
               m_client.CanTap(ChangeNameAndPortraitDialog::Instance->InputField)) {
        m_client.Tap(ChangeNameAndPortraitDialog::Instance->InputField);
        ChangeNameAndPortraitDialog::Instance->InputField->SetText("");
        m_client.Type("Vesper");
        TapIfReachable("DialogFrame/ok");
    } else if (IsDialogOpen()) {
        Note("back");
        m_client.PressKey(Key::Escape);
    } else if (LevelUI::Instance) {
        StepOutOfLevel();
    } else if (!TapIfReachable("cancelMatchmaking")) {
        // Whatever else covers the home screen goes with a tap on it or on one of its buttons.
        TapSomething();
    }
}

void RandomPlayer::StepOutOfLevel() {
    // Retry comes last, since it starts the level again and is wanted only where neither way out
    // can be tapped.
    for (const char* exit : {"leaveReplay", "home", "retry"}) {
        if (TapIfReachable(exit)) {
            return;
        }
    }
    // A hint on the end screen can lie over its buttons, and goes with a tap.
    if (const auto hint = engine::Scene::Current().Root().GetInChildren<GenericInfoPopup>()) {
        Note("tap a hint");
        m_client.TapAt(m_client.PointOf(hint->Text));
        return;
    }
    const LevelUI& hud = BattleClient::Hud();
    // Leaving early is preferred. Where that is not offered, the level is played on a second at a
    // time until an exit appears.
    if (hud.ExitGameEarlyUI->IsActiveInHierarchy()) {
        m_client.TapAt(m_client.PointOf(hud.ExitGameEarlyUI));
    } else {
        Note(fmt::format("play on from tick {}", BattleClient::Level().CurrentTick));
        m_client.PlayByHand(kSecondsOfSense);
    }
    // A ship that has strayed in a lesson cannot reach the marked spot, but any other will do.
    if (engine::Time::Scale() == 0 && TapIfReachable("bar/focus")) {
        DragSomething();
    }
}

// False means that the node is missing or cannot be tapped now, and then nothing is noted. These
// taps are not counted in m_taps, so they do not affect later choices.
bool RandomPlayer::TapIfReachable(std::string_view path) {
    const engine::Handle<Node> node = m_client.TryFind(path);
    if (!node || !m_client.CanTap(node)) {
        return false;
    }
    Note("tap " + node->Path());
    m_client.Tap(node);
    return true;
}

void RandomPlayer::CheckForFaults() {
    if (const auto errors = m_client.TakeErrors(); !errors.empty()) {
        throw std::runtime_error("Logged error: " + errors.front());
    }
    // Also guarantees that GameUI::Instance exists for the loop below.
    if (!IsDialogOpen()) {
        return;
    }
    // The server hangs up when it fails at a request, or when the match is out of step.
    for (const auto& frame : GameUI::Instance->GetDialogLayer().GetAllInChildren<DialogFrame>()) {
        // Compared with the localised title, so other dialogs pass.
        if (frame->Title->Value == Loc(ConnectionLoss().Title)) {
            throw std::runtime_error("The connection was lost: " + m_client.TextOf(frame->Content()));
        }
    }
}

Node* RandomPlayer::ChooseTappable() {
    std::vector<Node*> nodes;
    CollectTappable(engine::Scene::Current().Root(), nodes);
    // Alike things, such as the cards of a list, have one path and share its chance.
    std::map<std::string, std::vector<Node*>> byPath;
    for (Node* node : nodes) {
        // The map is sorted by path, so the draws below are made in an order that does not depend
        // on addresses.
        byPath[node->Path()].push_back(node);
    }
    // Holds pointers into byPath, which must not change while the queue is in use.
    std::multimap<double, std::vector<Node*>*> queue;
    for (auto& [path, alike] : byPath) {
        // Looked up with find, because the index operator would add untapped paths to the counts
        // that Taps reports.
        const auto taps = m_taps.find(path);
        // The eagerness is 1 for a path never tapped, 0.5 after 3 taps and 0.1 after 99. As the
        // rate of an exponential draw it gives mean turns of 1, 2 and 10, and the smallest turn
        // goes first: an untapped path beats one tapped 3 times in two cases of three.
        const double eagerness = 1 / std::sqrt(1.0 + (taps == m_taps.end() ? 0 : taps->second));
        queue.emplace(std::exponential_distribution(eagerness)(m_random), &alike);
    }
    for (const auto& [turn, alike] : queue) {
        // The hit test is made only when a path's turn comes. If the one node drawn from its group
        // is covered, the whole path is passed over for this call.
        if (Node* node = OneOf(*alike); IsReachable(*node)) {
            return node;
        }
    }
    return nullptr;
}

engine::Vec2 RandomPlayer::AnyPoint() {
    std::uniform_real_distribution<float> share(0, 1);
    // Drawn on its own line so that x always takes the first number and y the second.
    const float x = share(m_random);
    return engine::Screen::Size() * engine::Vec2(x, share(m_random));
}

int RandomPlayer::AnyPointer() {
    // One in twenty is the right button; the rest are split evenly between the left button and
    // pointer 0.
    return OneIn(20) ? engine::kRightMouseButton : OneIn(2) ? engine::kLeftMouseButton : 0;
}

void RandomPlayer::Note(std::string action) {
    m_trail.push_back(std::move(action));
    // Adds first and then drops the oldest, so the trail never keeps more than 40 lines.
    if (m_trail.size() > kTrailLength) {
        m_trail.pop_front();
    }
}

std::string RandomPlayer::Trail() const {
    return fmt::format("{}", fmt::join(m_trail, "\n"));
}
