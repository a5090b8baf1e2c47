#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Node* FindBelow(const Node& node, std::span<const std::string_view> names) {
    for (const auto& child : node.OwnedChildren()) {
        if (child->Name == names.front()) {
            if (Node* found = names.size() == 1 ? child.get() : FindBelow(*child, names.subspan(1))) {
                return found;
            }
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        if (Node* found = FindBelow(*child, names)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Node::Node() = default;

Node::~Node() {
    // Destructors of components must find every handle into this node empty, not half dead.
    CutLifeline();
    for (const auto& component : m_components) {
        component->CutLifeline();
    }
    while (!m_children.empty()) {
        m_children.back()->Release();
    }
}

Node& Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node);
    node->Name = std::move(name);
    return Scene::Current().Introduce(std::move(node), parent);
}

std::string Node::Path() const {
    const Handle<Node> parent = Parent();
    return parent ? parent->Path() + '/' + Name : Name;
}

void Node::SetActive(bool active) {
    if (std::exchange(m_isActive, active) != active) {
        RefreshActivity();
    }
}

void Node::RefreshActivity() {
    // All flags first and the hooks after, so that every hook sees the finished state.
    std::vector<Component*> affected;
    const auto refresh = [&affected](const auto& self, Node& node) -> void {
        const bool isActive = node.m_isActive && node.m_parent && node.m_parent->m_isActiveInHierarchy;
        if (std::exchange(node.m_isActiveInHierarchy, isActive) == isActive) {
            return;
        }
        for (const auto& component : node.m_components) {
            affected.push_back(component.get());
        }
        for (const auto& child : node.m_children) {
            self(self, *child);
        }
    };
    refresh(refresh, *this);
    for (Component* component : affected) {
        Scene::Current().Reconcile(*component);
    }
}

void Node::Destroy() {
    if (!std::exchange(m_isDoomed, true)) {
        Scene::Current().m_doomedNodes.emplace_back(this);
    }
}

void Node::DestroyChildren() {
    for (Node* child : Children()) {
        child->SetActive(false);
        child->SetParent(nullptr);
        child->Destroy();
    }
}

bool Node::IsDoomed() const {
    return m_isDoomed || (m_parent && m_parent->IsDoomed());
}

Node& Node::Clone(Node* parent) const {
    return Scene::Current().Introduce(Cloner::Copy(*this), parent);
}

void Node::CopySettings(const Node& other) {
    Name = other.Name;
    Tag = other.Tag;
    Layer = other.Layer;
    m_isActive = other.m_isActive;
    m_anchorMin = other.m_anchorMin;
    m_anchorMax = other.m_anchorMax;
    m_pivot = other.m_pivot;
    m_anchoredPosition = other.m_anchoredPosition;
    m_sizeDelta = other.m_sizeDelta;
    m_scale = other.m_scale;
    m_z = other.m_z;
    m_rotation = other.m_rotation;
    m_sizing = other.m_sizing;
}

Handle<Node> Node::Parent() const {
    return m_parent == &Scene::Current().Root() ? nullptr : m_parent;
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& newParent = parent ? *parent : Scene::Current().Root();
    if (&newParent == m_parent) {
        return;
    }
    if (newParent.IsWithin(*this)) {
        throw std::invalid_argument("cannot put " + Path() + " below itself");
    }
    const Vec3 position = WorldPosition();
    const float rotation = WorldRotation();
    const Vec2 scale = WorldScale();
    const Vec2 size = Size();

    newParent.Adopt(Release());
    if (keep == Keep::World) {
        const Vec2 parentScale = newParent.WorldScale();
        if (parentScale.x != 0 && parentScale.y != 0) {
            SetScale(scale / parentScale);
        }
        SetSizeDelta(m_sizeDelta + size - Size());
        SetWorldRotation(rotation);
        SetWorldPosition(position);
    }
    RefreshActivity();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->m_parent = this;
    child->Invalidate();
    return *m_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Release() {
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    return self;
}

std::vector<Handle<Node>> Node::Children() const {
    std::vector<Handle<Node>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) {
        children.emplace_back(child.get());
    }
    return children;
}

int Node::SiblingIndex() const {
    // From the back, where the nodes that come and go most often are.
    int index = m_parent->ChildCount() - 1;
    while (&m_parent->Child(index) != this) {
        --index;
    }
    return index;
}

void Node::SetSiblingIndex(int index) {
    const auto first = m_parent->m_children.begin();
    const auto from = first + SiblingIndex();
    const auto to = first + std::clamp(index, 0, m_parent->ChildCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Handle<Node> Node::Find(std::string_view path) const {
    const std::vector<std::string_view> names = Split(path, "/");
    return names.empty() ? nullptr : FindBelow(*this, names);
}

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    Scene::Current().Introduce({&added});
    return added;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->m_node = this;
    component->m_type = &ComponentType::Of(*component);
    return *m_components.emplace_back(std::move(component));
}

void Node::Call(std::string_view operation) {
    // By index, because an operation may add components.
    for (size_t i = 0, count = m_components.size(); i < count; ++i) {
        if (const Member* member = m_components[i]->GetComponentType().FindOperation(operation)) {
            member->bind({})(*m_components[i]);
        }
    }
}

} // namespace engine
