/*
 * Finds what lies under a screen point, first in the interface and then among the colliders. The
 * search descends to each enabled screen canvas, then walks its tree in drawing order, carrying
 * the sort order down. The collider is looked up as well unless a visible element covers the world
 * there.
 */
#include "engine/ui/HitTest.h"

#include <limits>

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

bool Covers(const Node& node, Vec2 point) {
    // The bounds first: they are cheaper, and also rule out a node that is scaled to nothing.
    return node.WorldRect().Contains(point) && node.LocalRect().Contains(node.WorldToLocal(point));
}

/// Walks the tree in drawing order and keeps the last node of the highest sort order that the point is on.
class TopmostSearch {
public:
    explicit TopmostSearch(Vec2 point) : m_point(point) {}

    Node* Found() const { return m_found; }
    bool IsWorldCovered() const { return m_isWorldCovered; }

    void FindCanvases(Node& node) {
        if (const ScreenCanvas* canvas = node.Peek<ScreenCanvas>(); canvas && canvas->IsEnabled()) {
            // The search for canvases ends here, because Visit handles everything below, nested
            // canvases included. The 0 holds only until Visit meets an overriding canvas, which
            // may be this one.
            return Visit(node, 0);
        }
        for (const auto& child : node.OwnedChildren()) {
            if (child->IsActive()) {
                FindCanvases(*child);
            }
        }
    }

private:
    void Visit(Node& node, int32_t order) {
        bool takesPointers = false;
        bool isSeen = false;
        for (const auto& component : node.OwnedComponents()) {
            if (!component->IsEnabled()) {
                continue;
            }
            if (ShutsOut(*component)) {
                // Leaves out the children too, since a closed group or a mask applies to the whole
                // subtree.
                return;
            }
            if (const auto* canvas = ComponentCast<Canvas>(*component); canvas && canvas->OverrideSorting) {
                order = canvas->SortOrder;
            } else if (const auto* graphic = ComponentCast<Graphic>(*component); graphic && graphic->BlocksPointer) {
                takesPointers = true;
                isSeen = graphic->IsSeen();
            } else if (ComponentCast<Control>(*component)) {
                // A control takes pointers without being seen, so by itself it does not cover the
                // world.
                takesPointers = true;
            }
        }
        // With >=, the later of two equal orders wins, as it is drawn on top. After orders 0 and
        // 5, another 0 changes nothing.
        if (takesPointers && order >= m_order && Covers(node, m_point)) {
            m_found = &node;
            m_order = order;
            // Stays set when an unseen element is found later, because the visible one still hides
            // the world.
            m_isWorldCovered = m_isWorldCovered || isSeen;
        }
        // Children are visited even if the point misses this node, as they may stick out of it.
        for (const auto& child : node.OwnedChildren()) {
            if (child->IsActive()) {
                Visit(*child, order);
            }
        }
    }

    /// Whether the component keeps the pointer from its node and all below it.
    bool ShutsOut(Component& component) const {
        if (const auto* canvas = ComponentCast<Canvas>(component)) {
            return !canvas->Interactive;
        }
        if (const auto* group = ComponentCast<CanvasGroup>(component)) {
            return !group->BlocksPointer || group->Alpha <= 0;
        }
        // Only the mask's rectangle counts here, not its Shape.
        return ComponentCast<Mask>(component) && !Covers(component.GetNode(), m_point);
    }

    Vec2 m_point;
    Node* m_found = nullptr;
    // The lowest possible value, so that even a negative order can win the first time.
    int32_t m_order = std::numeric_limits<int32_t>::min();
    bool m_isWorldCovered = false;
};

Node* ColliderAt(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    // Without a main camera, no point of the world can be named and nothing is hit.
    const Handle<Collider> collider = camera ? Collider::At(camera->ScreenToWorld(screenPoint)) : nullptr;
    return collider ? &collider->GetNode() : nullptr;
}

} // namespace

Hit HitTest(Vec2 screenPoint) {
    TopmostSearch search(screenPoint);
    search.FindCanvases(Scene::Current().Root());
    Node* inWorld = search.IsWorldCovered() ? nullptr : ColliderAt(screenPoint);
    // An interface element comes first, with the collider behind it, if any, in second place.
    // Otherwise the collider moves up to first.
    return search.Found() ? Hit{search.Found(), inWorld} : Hit{inWorld, nullptr};
}

} // namespace engine
