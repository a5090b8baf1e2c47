#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Handle.h"

namespace engine {

class Component;

enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when a node changes its parent.
enum class Keep { Local, World };

/// Who decides a node's width or height.
enum class Sizing : uint8_t {
    Fixed, ///< Its own size and anchors.
    Fit,   ///< Its content: the text, the picture or the children of its row, column or grid.
    Fill,  ///< The row or column that it is in. Outside of one, the same as Fixed.
};

/// One object of the scene: a place in the tree, a rectangle, and the components that make it something.
///
/// World objects and interface elements are placed by the same rules, with y up. The anchors are two points of the
/// parent's rectangle, in fractions of it. The node's size is the distance between them plus its size delta, and its
/// pivot, the point about which it turns and scales, lies at the anchored position from them. World objects have no
/// size, so there the anchored position and the local position are the same.
class Node final : public Object {
public:
    /// Makes an empty node at the top level of the scene, or at the centre of a parent.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    std::string Name;
    std::string Tag;
    /// The render layer, 0 to 31, by which cameras choose what they see.
    int Layer = 0;

    /// The names from the top level down to this node, joined by slashes.
    std::string Path() const;

    // Life

    bool IsActive() const { return m_isActive; }
    bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
    void SetActive(bool active);
    /// Destroys this node and all below it at the end of the frame. Until then it stays where it is.
    void Destroy();
    /// Takes every child out of this node at once, so that it can be refilled, and destroys it.
    void DestroyChildren();
    /// Whether this node or an ancestor will be destroyed at the end of the frame.
    bool IsDoomed() const;
    /// Copies this subtree with its template fields; references into the subtree then point into the copy.
    Node& Clone(Node* parent = nullptr) const;

    // Tree

    /// Empty at the top level.
    Handle<Node> Parent() const;
    /// Makes this the last child of `parent`, or with null a top-level node.
    void SetParent(Node* parent, Keep keep = Keep::Local);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Throws when there is no such child.
    Node& Child(int index) const { return *m_children.at(static_cast<size_t>(index)); }
    /// A copy of the list, which is safe to walk while children come and go.
    std::vector<Handle<Node>> Children() const;
    int SiblingIndex() const;
    /// The index is limited to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// Whether this node lies below `ancestor` or is it.
    bool IsWithin(const Node& ancestor) const;
    /// The first descendant with that name, at any depth; "a/b" is a "b" somewhere below an "a".
    Handle<Node> Find(std::string_view path) const;

    /// The tree itself, for walks that change nothing in it.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return m_children; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return m_components; }

    // Components

    /// Adds a component and runs its OnCreated and OnEnabled.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    template <class T>
    T& GetOrAdd() {
        T* existing = Peek<T>();
        return existing ? *existing : Add<T>();
    }
    /// The first component that is a T, enabled or not.
    template <class T>
    Handle<T> Get() const {
        return Peek<T>();
    }
    /// Searches this node, then its ancestors.
    template <class T>
    Handle<T> GetInParents() const;
    /// Searches this node, then its descendants, depth first.
    template <class T>
    Handle<T> GetInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Search search = Search::ActiveOnly) const;
    /// Get() as a plain pointer, for use on the spot. T may also be an interface.
    template <class T>
    T* Peek() const;
    /// Calls the registered operation of that name on every component of this node that has one.
    void Call(std::string_view operation);

    // Transform. Angles are degrees, counter-clockwise. A setter that takes a Vec2 keeps z.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    void SetLocalPosition(Vec3 position);
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees);
    Vec2 Scale() const { return m_scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }

    Vec3 WorldPosition() const { return {WorldMatrix().origin, WorldZ()}; }
    void SetWorldPosition(Vec2 position);
    void SetWorldPosition(Vec3 position);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    Vec2 WorldScale() const;
    /// From this node's space, whose origin is the pivot, to the world.
    const Affine& WorldMatrix() const { return Resolved().m_worldMatrix; }
    /// The sum of the z of this node and its ancestors.
    float WorldZ() const { return Resolved().m_worldZ; }
    Vec2 LocalToWorld(Vec2 point) const { return WorldMatrix().Apply(point); }
    Vec2 WorldToLocal(Vec2 point) const { return WorldMatrix().Inverse().Apply(point); }

    // Rectangle. Changing the anchors or the pivot keeps the anchored position and the size delta.

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);

    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    float X() const { return m_anchoredPosition.x; }
    float Y() const { return m_anchoredPosition.y; }
    void SetX(float x) { SetAnchoredPosition({x, Y()}); }
    void SetY(float y) { SetAnchoredPosition({X(), y}); }

    Vec2 Size() const { return Resolved().m_size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These give the node that size whatever its anchors, and make the axis Sizing::Fixed.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right corner.
    Vec2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return m_anchoredPosition + m_sizeDelta * (1.0f - m_pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    /// Stretches the node over its parent.
    void FillParent(const Insets& insets = {});

    /// The axis is 0 for the width and 1 for the height.
    Sizing GetSizing(int axis) const { return m_sizing[static_cast<size_t>(axis)]; }
    void SetSizing(int axis, Sizing sizing) { m_sizing[static_cast<size_t>(axis)] = sizing; }

    /// The rectangle in this node's own space.
    Rect LocalRect() const;
    /// The upright rectangle around this one in the world; below a screen canvas, that is in screen pixels.
    Rect WorldRect() const { return WorldMatrix().Apply(LocalRect()); }
    /// The upright rectangle around this one in another node's space.
    Rect RectIn(const Node& space) const;

private:
    friend class Cloner;
    friend class Scene;
    friend class TemplateBuilder;

    Node();

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Release();
    /// Adds a component without running its hooks.
    Component& Attach(std::unique_ptr<Component> component);
    void CopySettings(const Node& other);
    void RefreshActivity();
    void SetExtent(int axis, float extent);
    Vec2 AnchorPoint() const;

    template <class Value>
    void Change(Value& member, Value value);
    void Invalidate();
    void Resolve() const;
    const Node& Resolved() const {
        if (m_isStale) {
            Resolve();
        }
        return *this;
    }

    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_isActive = true;
    bool m_isActiveInHierarchy = false;
    bool m_isDoomed = false;

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_anchoredPosition{0};
    Vec2 m_sizeDelta{0};
    Vec2 m_scale{1};
    float m_z = 0;
    float m_rotation = 0;
    std::array<Sizing, 2> m_sizing{Sizing::Fixed, Sizing::Fixed};

    // Whenever a node is stale, so are all below it.
    mutable bool m_isStale = true;
    mutable Vec2 m_size{0};
    mutable Affine m_worldMatrix;
    mutable float m_worldZ = 0;
};

/// A small number that is the same for all components of one class.
size_t TypeIndexOf(const Component& component);

/// A dynamic_cast that remembers its answer for each class, because layout and input ask thousands of times a frame.
template <class T>
T* ComponentCast(Component& component) {
    enum Answer : uint8_t { Unknown, Yes, No };
    static std::vector<Answer> answers;
    const size_t index = TypeIndexOf(component);
    if (index >= answers.size()) {
        answers.resize(index + 1, Unknown);
    }
    if (answers[index] == Unknown) {
        answers[index] = dynamic_cast<T*>(&component) ? Yes : No;
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        return answers[index] == Yes ? static_cast<T*>(&component) : nullptr;
    } else {
        return answers[index] == Yes ? dynamic_cast<T*>(&component) : nullptr;
    }
}

template <class T>
T* Node::Peek() const {
    for (const auto& component : m_components) {
        if (T* found = ComponentCast<T>(*component)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
Handle<T> Node::GetInParents() const {
    for (const Node* node = this; node; node = node->m_parent) {
        if (T* found = node->Peek<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
Handle<T> Node::GetInChildren(Search search) const {
    Handle<T> found = Peek<T>();
    for (size_t i = 0; !found && i < m_children.size(); ++i) {
        if (m_children[i]->m_isActive || search == Search::IncludeInactive) {
            found = m_children[i]->GetInChildren<T>(search);
        }
    }
    return found;
}

template <class T>
std::vector<Handle<T>> Node::GetAllInChildren(Search search) const {
    std::vector<Handle<T>> all;
    const auto collect = [&](const auto& self, const Node& node) -> void {
        for (const auto& component : node.m_components) {
            if (T* found = ComponentCast<T>(*component)) {
                all.emplace_back(found);
            }
        }
        for (const auto& child : node.m_children) {
            if (child->m_isActive || search == Search::IncludeInactive) {
                self(self, *child);
            }
        }
    };
    collect(collect, *this);
    return all;
}

} // namespace engine
