/*
 * Drives the life of nodes and components: brings subtrees into the scene, runs their hooks in a
 * fixed order each frame, steps routines and destroys what has been doomed. A component passes
 * through the stages Building, Created, AwaitingStart, Started and Destroyed, and Reconcile tells
 * it when it begins or ceases to run. Starts, destruction and scene changes that hooks ask for
 * wait in queues until their own point of the frame, so that lists do not change while they are
 * being walked.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Log.h"
#include "engine/scene/RunningRoutine.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/templates/TemplateLibrary.h"

namespace engine {
namespace {

Scene* g_current = nullptr;

/// Keeps a flag set for as long as it lives.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    // Clears the flag instead of restoring its former value, so two of these on one flag must not
    // overlap. Load therefore tests the flag before raising it.
    ~RaisedFlag() { m_flag = false; }

private:
    bool& m_flag;
};

enum class Order { ParentsFirst, ChildrenFirst };

// Takes a snapshot, so that hooks may add nodes or components while the caller goes through the
// result. For a parent P with a child C, ParentsFirst gives P, C and ChildrenFirst gives C, P.
void CollectComponents(const Node& node, Order order, std::vector<Component*>& components) {
    const auto collectOwn = [&] {
        for (const auto& component : node.OwnedComponents()) {
            components.push_back(component.get());
        }
    };
    if (order == Order::ParentsFirst) {
        collectOwn();
    }
    for (const auto& child : node.OwnedChildren()) {
        CollectComponents(*child, order, components);
    }
    if (order == Order::ChildrenFirst) {
        collectOwn();
    }
}

// A hook that throws a std::exception is logged and still counts as run: the callers move the
// component on to its next stage either way.
void RunHook(Component& component, void (Component::*hook)()) {
    RunGuarded(component, [&] { (component.*hook)(); });
}

} // namespace

void LogFailure(const Component& component, const std::exception& error) {
    LogError("{} on {}: {}", component.GetComponentType().Name(), component.GetNode().Path(), error.what());
}

Scene::Scene() : m_templates(std::make_unique<TemplateLibrary>()), m_root(new Node) {
    // Throwing here leaves g_current alone, and the destructor does not run for a half-built
    // object, so the existing scene stays current.
    if (g_current) {
        throw std::logic_error("there is a scene already");
    }
    g_current = this;
    m_root->m_isActiveInHierarchy = true;
    Time::Reset();
}

Scene::~Scene() {
    // Comes before g_current is reset, because the farewell hooks may still call Current().
    Clear();
    g_current = nullptr;
}

Scene& Scene::Current() {
    if (!g_current) {
        throw std::logic_error("there is no scene");
    }
    return *g_current;
}

void Scene::Load(std::string path) {
    if (m_firstScene.empty()) {
        m_firstScene = path;
    }
    if (m_isRunningHooks) {
        m_nextScene = std::move(path);
        return;
    }
    // Hooks that run during the loading may call Load themselves. With the flag up, that only
    // records the path, which is taken up at the end of the next RunFrame; the last request wins.
    const RaisedFlag busy(m_isRunningHooks);
    Clear();
    LoadAdditive(path);
}

Handle<Node> Scene::LoadAdditive(const std::string& path) {
    // The reference outlives insertions by nested calls, since std::map does not move its
    // elements. A failed load leaves an empty handle, so the next call tries again.
    Handle<Node>& root = m_loadedScenes[path];
    if (!root || root->IsDoomed()) {
        root = Instantiate(path);
    }
    return root;
}

void Scene::Unload(const std::string& path) {
    if (const Handle<Node> root = m_loadedScenes[path]) {
        root->Destroy();
    }
}

void Scene::Clear() {
    // Dying components may leave new nodes behind.
    while (m_root->ChildCount() > 0) {
        // The newest first, since it may rely on what was there before it.
        for (int i = m_root->ChildCount() - 1; i >= 0; --i) {
            m_root->Child(i).Destroy();
        }
        DestroyDoomed();
    }
}

void Scene::RunFrame(double realSeconds, const std::function<void()>& input, const std::function<void()>& layout) {
    Time::Advance(realSeconds);
    RunPhases(input, layout);
    if (m_nextScene) {
        // Emptied before loading, so that a request made by the new scene's hooks is kept and not
        // wiped out afterwards.
        Load(*std::exchange(m_nextScene, std::nullopt));
    }
}

void Scene::RunPhases(const std::function<void()>& input, const std::function<void()>& layout) {
    const RaisedFlag busy(m_isRunningHooks);
    if (input) {
        input();
    }
    StartWaitingComponents();
    RunOnStarted(&Component::Update);
    RunRoutines();
    // What the updates have made starts before it is first drawn, or it would flash up in its raw state.
    StartWaitingComponents();
    RunOnStarted(&Component::Animate);
    RunOnStarted(&Component::LateUpdate);
    if (layout) {
        layout();
    }
    DestroyDoomed();
}

Node& Scene::Introduce(std::unique_ptr<Node> subtree, Node* parent) {
    Node& node = (parent ? *parent : *m_root).Adopt(std::move(subtree));
    node.RefreshActivity();
    std::vector<Component*> components;
    CollectComponents(node, Order::ChildrenFirst, components);
    Introduce(components);
    return node;
}

// Two passes, so that every OnCreated in the group has run before the first OnEnabled. Until its
// own OnCreated is over a component is still Building, and Reconcile will not enable it.
void Scene::Introduce(const std::vector<Component*>& components) {
    for (Component* component : components) {
        RunHook(*component, &Component::OnCreated);
        component->m_stage = Component::Stage::Created;
    }
    for (Component* component : components) {
        Reconcile(*component);
    }
}

void Scene::Reconcile(Component& component) {
    using enum Component::Stage;
    if (component.m_hasRoutines && !component.m_node->IsActiveInHierarchy()) {
        StopRoutines(component, true);
    }
    const bool shouldRun =
        component.IsActiveAndEnabled() && component.m_stage != Building && component.m_stage != Destroyed;
    if (shouldRun == component.m_isRunning) {
        return;
    }
    // Set before the hook runs, so that a nested Reconcile compares against the new state and does
    // not repeat the call.
    component.m_isRunning = shouldRun;
    // Only the first enabling queues a start. A component that has Started and is switched off and
    // on again gets OnEnabled, but no second OnStarted.
    if (shouldRun && component.m_stage == Created) {
        component.m_stage = AwaitingStart;
        m_awaitingStart.emplace_back(&component);
    }
    RunHook(component, shouldRun ? &Component::OnEnabled : &Component::OnDisabled);
}

void Scene::StartWaitingComponents() {
    const auto byUpdateOrder = [](const Component* a, const Component* b) {
        return (a ? a->UpdateOrder() : 0) < (b ? b->UpdateOrder() : 0);
    };
    // What is about to be destroyed does not start, but may yet be moved to safety.
    std::vector<Handle<Component>> doomed;
    // OnStarted may enable or create further components. They land in the emptied queue and start
    // in another round of this same call.
    while (!m_awaitingStart.empty()) {
        std::vector<Handle<Component>> batch = std::exchange(m_awaitingStart, {});
        std::ranges::stable_sort(batch, byUpdateOrder);
        for (Component* component : batch) {
            if (!component || component->m_stage != Component::Stage::AwaitingStart) {
                continue;
            }
            if (!component->m_isRunning) {
                // Switched off before its turn: back to Created, so that the next enabling queues
                // it again.
                component->m_stage = Component::Stage::Created;
            } else if (component->m_node->IsDoomed()) {
                doomed.emplace_back(component);
            } else {
                component->m_stage = Component::Stage::Started;
                // Goes behind those of equal order: with orders 0, 0, 5 in the list, a new 0 is
                // inserted at index 2. Inserted before OnStarted runs, so a failing OnStarted does
                // not keep it from being updated.
                m_started.emplace(std::upper_bound(m_started.begin(), m_started.end(), component, byUpdateOrder),
                                  component);
                RunHook(*component, &Component::OnStarted);
            }
        }
    }
    // Put back only after the loop, which would otherwise never see an empty queue.
    m_awaitingStart = std::move(doomed);
}

void Scene::RunOnStarted(Hook hook) {
    // No hook can change this list: starting and destroying have their own turns.
    for (Component* component : m_started) {
        if (component->m_isRunning) {
            RunHook(*component, hook);
        }
    }
}

RoutineHandle Scene::Launch(Component& owner, Routine routine, bool needsActiveNode) {
    if (owner.m_stage == Component::Stage::Destroyed || (needsActiveNode && !owner.m_node->IsActiveInHierarchy())) {
        return {};
    }
    owner.m_hasRoutines = true;
    // The record lives on the heap, so this reference holds even if the first step launches more
    // routines and the vector grows.
    RunningRoutine& running =
        *m_routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine), needsActiveNode));
    running.Advance();
    return RoutineHandle(running);
}

void Scene::StopRoutines(const Component& owner, bool onlyThoseNeedingActiveNode) {
    for (const auto& running : m_routines) {
        if (&running->owner == &owner && (running->needsActiveNode || !onlyThoseNeedingActiveNode)) {
            running->isStopped = true;
        }
    }
}

void Scene::RunRoutines() {
    // By index, because routines start others. Those have had their first step already.
    for (size_t i = 0, count = m_routines.size(); i < count; ++i) {
        // Stopped routines keep their place until the pass is over, which keeps the indices and
        // the count valid.
        m_routines[i]->Advance();
    }
    DropStoppedRoutines();
}

void Scene::DropStoppedRoutines() {
    // Moved out first: freeing a routine runs the destructors of its locals, which may start or stop others.
    std::vector<std::unique_ptr<RunningRoutine>> stopped;
    for (auto& running : m_routines) {
        if (running->isStopped) {
            stopped.push_back(std::move(running));
        }
    }
    // The moved-out entries are null by now. The routines themselves are freed when `stopped` goes
    // out of scope, after the list is in order again.
    std::erase(m_routines, nullptr);
}

void Scene::DestroyDoomed() {
    if (m_doomedNodes.empty() && m_doomedComponents.empty()) {
        return;
    }
    // Hooks may doom more while this runs. Each list is swapped out before it is walked, and the
    // loop goes on until both stay empty.
    while (!m_doomedNodes.empty() || !m_doomedComponents.empty()) {
        for (const Handle<Component>& component : std::exchange(m_doomedComponents, {})) {
            if (component) {
                DestroyNow(*component);
            }
        }
        for (const Handle<Node>& node : std::exchange(m_doomedNodes, {})) {
            if (node) {
                DestroyNow(*node);
            }
        }
    }
    // RunOnStarted does not check for dead handles, so they have to go before the next frame.
    std::erase_if(m_started, [](const Handle<Component>& component) { return !component; });
}

void Scene::DestroyNow(Node& node) {
    std::vector<Component*> components;
    // Again until none is left, because a farewell may add to the dying subtree.
    do {
        components.clear();
        CollectComponents(node, Order::ParentsFirst, components);
        // Those that have said farewell in an earlier round are left out, so each gets OnDestroyed
        // once and the loop ends when nothing new turns up.
        std::erase_if(components, [](Component* each) { return each->m_stage == Component::Stage::Destroyed; });
        SayFarewell(components);
    } while (!components.empty());
    node.Release();
}

void Scene::DestroyNow(Component& component) {
    SayFarewell({&component});
    auto& siblings = component.m_node->m_components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Keeps the component alive until the end of the function, when it is already out of its
    // node's list and its lifeline is cut.
    const std::unique_ptr<Component> released = std::move(*place);
    siblings.erase(place);
    component.CutLifeline();
}

// Every component of the group gets its OnDisabled before the first OnDestroyed. The stage is set
// first, since that is what makes Reconcile switch the component off and Launch refuse new
// routines.
void Scene::SayFarewell(const std::vector<Component*>& components) {
    for (Component* component : components) {
        component->m_stage = Component::Stage::Destroyed;
        Reconcile(*component);
    }
    for (Component* component : components) {
        RunHook(*component, &Component::OnDestroyed);
        if (component->m_hasRoutines) {
            StopRoutines(*component, false);
            // At once and not at the next RunRoutines, because a routine's record refers to its
            // owner, which is about to go.
            DropStoppedRoutines();
        }
    }
}

} // namespace engine
