#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace engine {

class ComponentType;
struct DrawContext;

/// A piece of behaviour or looks on a node. Derive from it, override the hooks you need, and name the class and its
/// template fields with ENGINE_COMPONENT. An exception that leaves a hook is logged and the frame goes on.
class Component : public Object {
public:
    /// Whether the class's tag in a template makes a node of its own, instead of joining the enclosing node.
    static constexpr bool kIsElement = false;

    /// Not available in constructors and destructors; use OnCreated and OnDestroyed.
    Node& GetNode() const { return *m_node; }
    const ComponentType& GetComponentType() const { return *m_type; }

    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on a node that is active along with all its ancestors.
    bool IsActiveAndEnabled() const { return m_isEnabled && m_node->IsActiveInHierarchy(); }

    /// Shows or hides the whole node.
    void SetActive(bool active) { m_node->SetActive(active); }
    bool IsActive() const { return m_node->IsActive(); }
    /// Destroys the whole node at the end of the frame.
    void DestroyNode() { m_node->Destroy(); }
    /// Takes only this component off its node at the end of the frame.
    void RemoveFromNode();

    template <class T>
    Handle<T> Get() const {
        return m_node->Get<T>();
    }
    template <class T>
    Handle<T> GetInParents() const {
        return m_node->GetInParents<T>();
    }
    template <class T>
    Handle<T> GetInChildren(Search search = Search::ActiveOnly) const {
        return m_node->GetInChildren<T>(search);
    }
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        return m_node->GetAllInChildren<T>(search);
    }

    /// Runs the routine to its first wait. It ends when this component is destroyed or its node becomes inactive, and
    /// does not start on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls back once after a wait such as Seconds(2), whether or not the node is active then.
    RoutineHandle After(Wait wait, std::function<void()> callback);
    /// Stops this component's routines and delayed calls.
    void StopAllRoutines();

    /// Makes a callback that does nothing once this component is gone.
    template <class Function>
    auto Bind(Function function) {
        return engine::Bind(*this, std::move(function));
    }
    template <class Method, class Self>
    auto Bind(Method Self::*method) {
        return engine::Bind(*this, std::bind_front(method, static_cast<Self*>(this)));
    }

    /// Changes how this node and those below it are drawn.
    virtual void PrepareDraw(DrawContext&) {}
    virtual void Draw(const DrawContext&) {}

protected:
    /// Inside instantiation, active or not, once all fields and children exist; children before their parents.
    virtual void OnCreated() {}
    /// Whenever IsActiveAndEnabled() becomes true, the first time right after OnCreated.
    virtual void OnEnabled() {}
    /// Once, while active and enabled, before the first Update and after the creator has had its turn.
    virtual void OnStarted() {}
    virtual void Update() {}
    /// Between the routines and the late updates: the time for whatever plays by itself.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    /// Whenever IsActiveAndEnabled() becomes false, and before OnDestroyed.
    virtual void OnDisabled() {}
    /// At the end of the frame, parents before their children, while the whole dying subtree can still be reached.
    virtual void OnDestroyed() {}

    /// Components with a lower number start and update first.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class Node;
    friend class Scene;

    enum class Stage : uint8_t { Building, Created, AwaitingStart, Started, Destroyed };

    Node* m_node = nullptr;
    const ComponentType* m_type = nullptr;
    Stage m_stage = Stage::Building;
    bool m_isEnabled = true;
    /// Whether OnEnabled, rather than OnDisabled, was the last of the two to be called.
    bool m_isRunning = false;
    bool m_hasRoutines = false;
};

} // namespace engine
