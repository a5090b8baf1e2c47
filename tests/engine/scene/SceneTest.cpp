/*
 * Tests the life of nodes and components through a shared journal: Witness adds a line for the
 * hooks it overrides, and TakeJournal hands the lines over and empties it, so an expectation
 * covers what happened since the last take. A driver builds the scene and runs frames on demand.
 * Actions hung on a Witness run inside its hooks, which lets a test create, destroy or reload in
 * mid-frame. The coroutines further down count their steps through a pointer to show when routines
 * run, wait and end.
 */
#include <gmock/gmock.h>

#include "engine/scene/templates/TemplateLibrary.h"
#include "support/engine/Driver.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> g_journal;

std::vector<std::string> TakeJournal() {
    return std::exchange(g_journal, {});
}

/// Writes down every hook, and lets a test hang its own code on each.
class Witness : public Component {
public:
    std::map<std::string, std::function<void()>> Actions;

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    void Note(const std::string& hook) {
        g_journal.push_back(GetNode().Name + " " + hook);
        // The action leaves the map before it runs, so it fires once per assignment and stays
        // alive even if it changes Actions. The line is written first, so whatever the action
        // causes is journalled after its hook.
        if (const auto action = Actions.extract(hook)) {
            action.mapped()();
        }
    }
};
ENGINE_COMPONENT(Witness);

// The lower order puts it ahead of plain witnesses: below, game is created after maker yet starts
// and updates first.
class EarlyWitness : public Witness {
    int UpdateOrder() const override { return -1; }
};

class SceneTest : public testing::Test {
protected:
    void SetUp() override { g_journal.clear(); }

    static Witness& Make(std::string name, Node* parent = nullptr) {
        return Node::Create(std::move(name), parent).Add<Witness>();
    }

    Driver driver;
};

TEST_F(SceneTest, RunsHooksInOrderFromCreationToDestruction) {
    Node& root = driver.ShowXml(R"(
        <Witness name="a"><Node name="b" with="Witness"/><Node name="c" with="Witness" active="false"/></Witness>)");
    EXPECT_THAT(TakeJournal(), ElementsAre("b created", "c created", "a created", "b enabled", "a enabled", "b started",
                                           "a started", "b update", "a update", "b late", "a late"));

    root.Find("b")->Get<Witness>()->SetEnabled(false);
    root.Find("c")->SetActive(true);
    driver.Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("b disabled", "c enabled", "c started", "a update", "c update", "a late", "c late"));

    // Deactivating notifies at once, before any Step, and b, already disabled, is not told again.
    // Destruction waits for the next frame.
    root.SetActive(false);
    root.Destroy();
    EXPECT_THAT(TakeJournal(), ElementsAre("a disabled", "c disabled"));
    driver.Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("a destroyed", "b destroyed", "c destroyed"));
}

TEST_F(SceneTest, WhatAnUpdateMakesStartsAfterItsCreatorAndBeforeItIsDrawn) {
    // Here made is created and enabled inside Add but started only after this update returns, so
    // its creator can still set fields that the start will find. It skips this frame's update and
    // gets the late one.
    Make("maker").Actions["update"] = [] {
        Make("made");
        g_journal.emplace_back("fields set");
    };
    Node::Create("game").Add<EarlyWitness>();
    TakeJournal();
    driver.Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("game started", "maker started", "game update", "maker update", "made created",
                            "made enabled", "fields set", "made started", "game late", "maker late", "made late"));
}

TEST_F(SceneTest, HandlesLastToTheEndOfTheFrameAndThenThrow) {
    const Handle<Witness> parent = Make("parent");
    const Handle<Witness> child = Make("child", &parent->GetNode());
    int calls = 0;
    const std::function<bool()> callback = child->Bind([&] { return ++calls > 0; });
    Signal<int> signal;
    signal.Add(child.Get(), [&](int amount) { calls += amount; });
    parent->Actions["destroyed"] = [&] { EXPECT_TRUE(child && parent); };

    // The child is destroyed twice over, through its parent and by itself, yet answers until the
    // frame ends: the callback brings calls to 1 and the signal adds 10. After the Step neither
    // lambda runs again, so 11 stays.
    parent->DestroyNode();
    child->DestroyNode();
    EXPECT_TRUE(callback());
    signal.Invoke(10);
    driver.Step();

    EXPECT_FALSE(callback());
    signal.Invoke(10);
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(child, nullptr);
    EXPECT_THROW(child->IsEnabled(), EmptyHandleError);
}

TEST_F(SceneTest, NodesMayComeAndGoInEveryHook) {
    // Make has already run created and enabled before an action can be set, so those two are left
    // out.
    for (const char* hook : {"started", "update", "late", "disabled", "destroyed"}) {
        const Handle<Witness> victim = Make("victim");
        const Handle<Witness> actor = Make("actor");
        Handle<Witness> orphan;
        actor->Actions[hook] = [&] {
            victim->DestroyNode();
            orphan = Make("orphan", &actor->GetNode());
        };
        driver.Step();
        // This sets off the last two hooks. Even an orphan made during the destroyed hook must be
        // gone by the end of the next Step, and be told so exactly once.
        actor->DestroyNode();
        driver.Step();

        EXPECT_FALSE(actor || victim || orphan) << hook;
        EXPECT_EQ(std::ranges::count(TakeJournal(), "orphan destroyed"), 1) << hook;
    }
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheOthersStillRun) {
    Make("bad").Actions["update"] = [] { Handle<Node>()->Destroy(); };
    Make("good");
    driver.Step();
    EXPECT_THAT(TakeJournal(), testing::Contains("good update"));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("Witness on bad: followed an empty")));
}

TEST_F(SceneTest, ChildrenAndComponentsCanBeTakenAway) {
    Node& list = Node::Create("list");
    const Handle<Witness> old = Make("old", &list);
    list.DestroyChildren();
    const Handle<Witness> fresh = Make("fresh", &list);
    EXPECT_EQ(list.ChildCount(), 1);

    // Takes away the component but leaves its node, so Child(0) is still there under its name.
    fresh->RemoveFromNode();
    driver.Step(2);
    EXPECT_FALSE(old || fresh);
    EXPECT_EQ(list.Child(0).Name, "fresh");
}

TEST_F(SceneTest, ReloadingWaitsForTheFramesEndAndTakesAdditiveScenesAlong) {
    Scene& scene = Scene::Current();
    scene.Templates().Define("first", "<Witness/>");
    scene.Templates().Define("splash", "<Node/>");
    scene.Load("first");
    const Handle<Node> splash = scene.LoadAdditive("splash");
    EXPECT_EQ(scene.LoadAdditive("splash"), splash);

    // Asked for in mid-update, the reload still lets late run before the old scene goes. The new
    // Witness has no action, so it does not reload again.
    driver.Find<Witness>().Actions["update"] = [&] { scene.ReloadFirst(); };
    TakeJournal();
    driver.Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("first started", "first update", "first late", "first disabled",
                                           "first destroyed", "first created", "first enabled"));
    EXPECT_FALSE(splash);
}

TEST_F(SceneTest, NoFramesRunWhileTheWindowIsMinimised) {
    std::vector<bool> changes;
    driver.GetEngine().OnPauseChanged.Add(&Make("a"), [&](bool paused) { changes.push_back(paused); });
    TakeJournal();
    driver.GetEngine().Post(WindowEvent::Minimised);
    driver.Step();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    driver.GetEngine().Post(WindowEvent::Restored);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

// Counts once when started and once after the wait. The clock is passed as a function so that
// scaled and real time share one routine. The coroutine keeps the pointer, so the int must outlive
// it.
Routine Count(int* steps, Wait (*wait)(float), float seconds) {
    ++*steps;
    co_await wait(seconds);
    ++*steps;
}

// Nested routines take steps from 0 to 2, where Until holds; after the test writes 10, the second
// Count ends at 12.
Routine CountTwice(int* steps) {
    co_await Count(steps, Seconds, 0);
    co_await Until([steps] { return *steps >= 10; });
    co_await Count(steps, Seconds, 0);
}

TEST_F(SceneTest, RoutinesRunAtOnceAndWaitOnTheirOwnClock) {
    Witness& owner = Make("owner");
    int scaled = 0;
    int real = 0;
    // At scale 0 the scaled clock stands still, so 1.1 seconds finish just the real wait. At scale
    // 4, 0.3 seconds count as 1.2 and finish the other.
    Time::SetScale(0);
    owner.StartRoutine(Count(&scaled, Seconds, 1));
    const RoutineHandle handle = owner.StartRoutine(Count(&real, RealSeconds, 1));
    driver.Run(0.9);
    EXPECT_EQ(real, 1);
    driver.Run(0.2);
    EXPECT_EQ(real, 2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(scaled, 1);

    Time::SetScale(4);
    driver.Run(0.3);
    EXPECT_EQ(scaled, 2);
}

TEST_F(SceneTest, RoutinesNest) {
    int steps = 0;
    Make("owner").StartRoutine(CountTwice(&steps));
    driver.Step(5);
    EXPECT_EQ(steps, 2);
    steps = 10;
    driver.Step(2);
    EXPECT_EQ(steps, 12);
}

TEST_F(SceneTest, RoutinesEndWithTheirNodesActivityAndDelayedCallsWithTheirOwner) {
    Witness& hidden = Make("hidden");
    Witness& destroyed = Make("destroyed");
    int steps = 0;
    std::vector<std::string> calls;
    for (Witness* owner : {&hidden, &destroyed}) {
        owner->StartRoutine(Count(&steps, Seconds, 0.1f));
        // The call follows a raw owner pointer, and relies on being dropped when its owner is
        // destroyed.
        owner->After(Seconds(0.1f), [&calls, owner] { calls.push_back(owner->GetNode().Name); });
    }
    hidden.After(NextFrame(), [&] { calls.emplace_back("stopped"); }).Stop();

    hidden.SetActive(false);
    // An inactive node refuses the routine without running a line of it, so steps stays at 2.
    // Activating it again does not revive the routine that ended, while the delayed call still
    // comes.
    EXPECT_FALSE(hidden.StartRoutine(Count(&steps, Seconds, 0)));
    hidden.SetActive(true);
    destroyed.DestroyNode();
    driver.Run(1);
    EXPECT_EQ(steps, 2);
    EXPECT_THAT(calls, ElementsAre("hidden"));
}

Routine HideThenGoOn(Component* owner, int* steps) {
    co_await NextFrame();
    // This ends the routine that is running, but the code carries on to its next wait: the line
    // below still counts, and the wait after it does not return.
    owner->SetActive(false);
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

TEST_F(SceneTest, ARoutineThatStopsItselfRunsToItsNextWait) {
    Witness& owner = Make("owner");
    int steps = 0;
    owner.StartRoutine(HideThenGoOn(&owner, &steps));
    driver.Step(3);
    EXPECT_EQ(steps, 1);
}

} // namespace
} // namespace engine
