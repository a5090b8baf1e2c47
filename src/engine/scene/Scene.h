#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class TemplateLibrary;

/// Owns every node and runs their hooks and routines. There is one at a time. The "scenes" that it loads are templates
/// whose root stays at the top level.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Throws when there is none.
    static Scene& Current();

    /// The nameless parent of the top-level nodes.
    Node& Root() const { return *m_root; }
    TemplateLibrary& Templates() const { return *m_templates; }

    /// Destroys every node and loads this scene: at the end of the frame, or at once between frames.
    void Load(std::string path);
    /// Load() of the scene that was loaded first.
    void ReloadFirst() { Load(m_firstScene); }
    /// Adds a scene at once, unless it is loaded already. Returns its root.
    Handle<Node> LoadAdditive(const std::string& path);
    void Unload(const std::string& path);
    /// Destroys every node at once. Only between frames.
    void Clear();

    /// Runs one frame: `input`, starts, updates, routines, animation, late updates, `layout`, destruction.
    void RunFrame(double realSeconds, const std::function<void()>& input = {},
                  const std::function<void()>& layout = {});

private:
    friend class Component;
    friend class Node;

    using Hook = void (Component::*)();

    /// Puts a newly built subtree into the scene and runs its first hooks.
    Node& Introduce(std::unique_ptr<Node> subtree, Node* parent);
    void Introduce(const std::vector<Component*>& components);
    /// Calls OnEnabled or OnDisabled if the component is not in the state that it was last told of.
    void Reconcile(Component& component);
    void RunPhases(const std::function<void()>& input, const std::function<void()>& layout);
    void StartWaitingComponents();
    void RunOnStarted(Hook hook);

    RoutineHandle Launch(Component& owner, Routine routine, bool needsActiveNode);
    void StopRoutines(const Component& owner, bool onlyThoseNeedingActiveNode);
    void RunRoutines();
    void DropStoppedRoutines();

    void DestroyDoomed();
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void SayFarewell(const std::vector<Component*>& components);

    std::unique_ptr<TemplateLibrary> m_templates;
    std::unique_ptr<Node> m_root;
    std::vector<Handle<Component>> m_awaitingStart;
    /// In update order.
    std::vector<Handle<Component>> m_started;
    std::vector<std::unique_ptr<RunningRoutine>> m_routines;
    std::vector<Handle<Node>> m_doomedNodes;
    std::vector<Handle<Component>> m_doomedComponents;

    std::string m_firstScene;
    std::optional<std::string> m_nextScene;
    std::map<std::string, Handle<Node>> m_loadedScenes;
    bool m_isRunningHooks = false;
};

/// Logs an exception that came out of a component's code.
void LogFailure(const Component& component, const std::exception& error);

/// Runs a component's code so that its failure does not take the rest of the frame with it. False if it threw.
template <class Function>
bool RunGuarded(const Component& component, Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        LogFailure(component, error);
        return false;
    }
}

} // namespace engine
