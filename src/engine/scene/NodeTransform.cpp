#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

template <class Value>
void Node::Change(Value& member, Value value) {
    if (member != value) {
        member = value;
        Invalidate();
    }
}

void Node::Invalidate() {
    if (!std::exchange(m_isStale, true)) {
        for (const auto& child : m_children) {
            child->Invalidate();
        }
    }
}

void Node::Resolve() const {
    m_size = m_sizeDelta;
    m_worldMatrix = Affine::From(AnchorPoint() + m_anchoredPosition, m_rotation, m_scale);
    m_worldZ = m_z;
    if (m_parent) {
        m_size += m_parent->Size() * (m_anchorMax - m_anchorMin);
        m_worldMatrix = m_parent->WorldMatrix() * m_worldMatrix;
        m_worldZ += m_parent->WorldZ();
    }
    m_isStale = false;
}

Vec2 Node::AnchorPoint() const {
    if (!m_parent) {
        return {0, 0};
    }
    return m_parent->Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - m_parent->m_pivot);
}

Vec3 Node::LocalPosition() const {
    return {AnchorPoint() + m_anchoredPosition, m_z};
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}

void Node::SetLocalPosition(Vec3 position) {
    SetLocalPosition(Vec2(position));
    Change(m_z, position.z);
}

void Node::SetRotation(float degrees) {
    Change(m_rotation, degrees);
}

void Node::SetScale(Vec2 scale) {
    Change(m_scale, scale);
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(m_parent ? m_parent->WorldToLocal(position) : position);
}

void Node::SetWorldPosition(Vec3 position) {
    SetWorldPosition(Vec2(position));
    Change(m_z, position.z - (m_parent ? m_parent->WorldZ() : 0));
}

float Node::WorldRotation() const {
    return m_rotation + (m_parent ? m_parent->WorldRotation() : 0);
}

void Node::SetWorldRotation(float degrees) {
    SetRotation(degrees - (m_parent ? m_parent->WorldRotation() : 0));
}

Vec2 Node::WorldScale() const {
    return m_parent ? m_scale * m_parent->WorldScale() : m_scale;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(m_anchorMin, min);
    Change(m_anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) {
    Change(m_pivot, pivot);
}

void Node::SetAnchoredPosition(Vec2 position) {
    Change(m_anchoredPosition, position);
}

void Node::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Node::SetWidth(float width) {
    SetExtent(0, width);
}

void Node::SetHeight(float height) {
    SetExtent(1, height);
}

void Node::SetExtent(int axis, float extent) {
    Vec2 delta = m_sizeDelta;
    delta[axis] = extent - (m_parent ? m_parent->Size()[axis] * (m_anchorMax[axis] - m_anchorMin[axis]) : 0);
    SetSizeDelta(delta);
    SetSizing(axis, Sizing::Fixed);
}

void Node::SetSizeDelta(Vec2 delta) {
    Change(m_sizeDelta, delta);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * m_pivot);
}

void Node::FillParent(const Insets& insets) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets(insets.Lower(), {-insets.right, -insets.top});
    m_sizing = {Sizing::Fill, Sizing::Fill};
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
}

Rect Node::RectIn(const Node& space) const {
    return (space.WorldMatrix().Inverse() * WorldMatrix()).Apply(LocalRect());
}

} // namespace engine
