/*
 * Turns the wishes of nodes into sizes and positions, one axis at a time. Settle walks down the
 * tree: it first gives a node that fits its content its own extent, then lets the node's Layout
 * arrange the children, and then visits those. Measuring recurses through PreferredExtent and
 * ContentExtent without changing a node, while Place and Resize write the results. These live in
 * the nodes alone, so a parent must have its final size before its children are arranged.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// A disabled component counts as absent, so a node whose Layout is switched off is measured by its
// graphic or children instead.
template <class T>
T* Enabled(const Node& node) {
    T* component = node.Peek<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// One axis of a LayoutElement.
struct Wishes {
    float preferred = LayoutElement::kUnset;
    float min = 0;
    float max = LayoutElement::kUnset;
    float grow = 0;

    // The minimum is applied last and so wins over a smaller maximum: min 50 with max 30 gives 50.
    // A negative maximum sets no limit.
    float Limit(float extent) const { return std::max(max >= 0 ? std::min(extent, max) : extent, min); }
};

Wishes WishesOf(const Node& node, int axis) {
    const LayoutElement* element = Enabled<LayoutElement>(node);
    if (!element) {
        return {};
    }
    return axis == 0 ? Wishes{element->PreferredWidth, element->MinWidth, element->MaxWidth, element->Grow}
                     : Wishes{element->PreferredHeight, element->MinHeight, element->MaxHeight, element->Grow};
}

bool TakesRoom(const Node& node) {
    const LayoutElement* element = Enabled<LayoutElement>(node);
    return node.IsActive() && !(element && element->IgnoreLayout);
}

bool IsStretched(const Node& node, int axis) {
    return node.AnchorMin()[axis] != node.AnchorMax()[axis];
}

float PreferredExtent(const Node& node, int axis);

float ContentExtent(const Node& node, int axis) {
    // An enabled Layout answers alone. Without one, a graphic with a natural extent above 0
    // decides, and only then the largest child, since children that are not laid out may overlap.
    if (const Layout* layout = Enabled<Layout>(node)) {
        return layout->Measure(axis);
    }
    Graphic* graphic = node.Peek<Graphic>();
    float extent = graphic ? graphic->NaturalExtent(axis) : 0;
    if (extent > 0) {
        return extent;
    }
    for (const auto& child : node.OwnedChildren()) {
        if (TakesRoom(*child)) {
            // A stretched child's size delta is its difference from the parent, so at -20 a child
            // that wants 100 asks for 120.
            const float insets = IsStretched(*child, axis) ? -child->SizeDelta()[axis] : 0;
            extent = std::max(extent, PreferredExtent(*child, axis) + insets);
        }
    }
    return extent;
}

float PreferredExtent(const Node& node, int axis) {
    const Wishes wishes = WishesOf(node, axis);
    if (wishes.preferred >= 0) {
        return wishes.Limit(wishes.preferred);
    }
    // Only a Fixed node answers with its present size. Fit and Fill nodes are measured by their
    // content, so a size from an earlier pass does not feed back into this one.
    return wishes.Limit(node.GetSizing(axis) == Sizing::Fixed ? node.Size()[axis] : ContentExtent(node, axis));
}

void Resize(Node& node, int axis, float extent) {
    Vec2 size = node.SizeDelta();
    size[axis] = extent;
    node.SetSizeDelta(size);
}

/// `start` is measured from the parent's left or top edge.
void Place(Node& node, int axis, float start, float extent) {
    constexpr Vec2 kTopLeft{0, 1};
    if (node.AnchorMin() != kTopLeft || node.AnchorMax() != kTopLeft) {
        // The size is read before the anchors move, because a stretched node's size delta is not
        // its size. Setting it again keeps the extent on the other axis, whose anchors change here
        // too.
        const Vec2 size = node.Size();
        node.SetAnchor(kTopLeft);
        node.SetSizeDelta(size);
    }
    Resize(node, axis, extent);
    if (axis == 0) {
        // Positions refer to the pivot: start 10, extent 100 and pivot 0.5 give x = 60. Y points
        // up, so the vertical case is negated and measures the pivot from the top.
        node.SetX(start + extent * node.Pivot().x);
    } else {
        node.SetY(-start - extent * (1 - node.Pivot().y));
    }
}

void Settle(Node& node, int axis, bool isPlacedByParent) {
    // A node placed by its parent's Layout has just been given its extent, which resizing here
    // would overwrite. A child with IgnoreLayout is not placed, so it still fits itself to its
    // content.
    if (!isPlacedByParent && node.GetSizing(axis) == Sizing::Fit && !IsStretched(node, axis)) {
        Resize(node, axis, PreferredExtent(node, axis));
    }
    const Layout* layout = Enabled<Layout>(node);
    if (layout) {
        layout->Arrange(axis);
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive()) {
            Settle(*child, axis, layout && TakesRoom(*child));
        }
    }
}

} // namespace

ENGINE_COMPONENT(LayoutElement, PreferredWidth, PreferredHeight, MinWidth, MinHeight, MaxWidth, MaxHeight, Grow,
                 IgnoreLayout);
ENGINE_COMPONENT(Layout, Padding, Spacing, Align);
ENGINE_COMPONENT(Row);
ENGINE_COMPONENT(Column);
ENGINE_COMPONENT(Grid, CellSize, Columns);

// Climbs to the nearest node with a ScreenCanvas, or to the root, and settles from there, because
// a node's extent can depend on those above it. The calls above finish first, so an inactive node
// settled on its own finds its parent up to date.
void SettleLayout(Node& node) {
    if (node.Parent() && !node.Peek<ScreenCanvas>()) {
        SettleLayout(*node.Parent());
        // The walk from above leaves out what is inactive.
        if (node.IsActive()) {
            return;
        }
    }
    // Widths first, because the height of a text or a grid depends on its width.
    Settle(node, 0, false);
    Settle(node, 1, false);
}

std::vector<Node*> Layout::Items() const {
    std::vector<Node*> items;
    for (const auto& child : GetNode().OwnedChildren()) {
        if (TakesRoom(*child)) {
            items.push_back(child.get());
        }
    }
    return items;
}

float Layout::Room(int axis) const {
    // Padding wider than the node leaves a room of 0, not a negative one.
    return std::max(GetNode().Size()[axis] - Padding.Total()[axis], 0.0f);
}

float Layout::AlignedStart(int axis, float extent) const {
    // Relies on the order of Alignment: three per row, from the bottom row up. TopRight is 8,
    // which gives a share of 1 across and 0 down; Center is 4 and gives one half on both axes. An
    // extent beyond the room makes the difference negative, so centred content sticks out equally
    // at both ends.
    const int index = static_cast<int>(Align);
    const float share = static_cast<float>(axis == 0 ? index % 3 : 2 - index / 3) / 2;
    return (axis == 0 ? Padding.left : Padding.top) + (Room(axis) - extent) * share;
}

float Stack::Measure(int axis) const {
    const std::vector<Node*> items = Items();
    // Each item adds a spacing after itself, one too many, so the sum starts one below zero: items
    // of 30 and 50 with spacing 10 give -10 + 40 + 60 = 90.
    float extent = axis == m_axis && !items.empty() ? -Spacing[axis] : 0;
    for (const Node* item : items) {
        const float own = PreferredExtent(*item, axis);
        extent = axis == m_axis ? extent + own + Spacing[axis] : std::max(extent, own);
    }
    return extent + Padding.Total()[axis];
}

void Stack::Arrange(int axis) const {
    if (axis == m_axis) {
        ArrangeAlong(Items());
    } else {
        ArrangeAcross(Items());
    }
}

void Stack::ArrangeAlong(const std::vector<Node*>& items) const {
    struct Slot {
        Wishes wishes;
        float extent = 0;
        float give = 0;
    };
    std::vector<Slot> slots;
    float used = -Spacing[m_axis];
    float totalGrow = 0;
    float totalGive = 0;
    // A stack that fits its content has nothing left over, so there even the growing children ask for their own.
    const bool hasOwnLength = GetNode().GetSizing(m_axis) != Sizing::Fit;
    for (const Node* item : items) {
        Slot& slot = slots.emplace_back(Slot{WishesOf(*item, m_axis)});
        // A growing child starts from its minimum, so that its weight and not its content decides
        // how much of the rest it gets.
        slot.extent = slot.wishes.grow > 0 && hasOwnLength ? slot.wishes.min : PreferredExtent(*item, m_axis);
        const bool isFixed = item->GetSizing(m_axis) == Sizing::Fixed && slot.wishes.preferred < 0;
        // Only a row shrinks its children, and each can give no more than what lies above its
        // minimum. A preferred width makes even a Fixed child yield.
        slot.give = m_axis == 0 && !isFixed ? slot.extent - slot.wishes.min : 0;
        used += slot.extent + Spacing[m_axis];
        totalGrow += slot.wishes.grow;
        totalGive += slot.give;
    }

    // Taken once, before the loop changes used, so that the shares refer to the same remainder.
    const float spare = Room(m_axis) - used;
    for (Slot& slot : slots) {
        const float before = slot.extent;
        if (spare > 0 && slot.wishes.grow > 0) {
            // A spare 100 with weights 1 and 3 is split into 25 and 75. What a maximum cuts off is
            // not passed on to the other children; it is left for AlignedStart to distribute.
            slot.extent = slot.wishes.Limit(before + spare * slot.wishes.grow / totalGrow);
        } else if (spare < 0 && slot.give > 0) {
            // Children give in proportion to what they have: 30 too much, with 40 and 20 to give,
            // takes 20 and 10. The cap of 1 holds them at their minimum, and what is still too
            // long overflows.
            slot.extent -= slot.give * std::min(-spare / totalGive, 1.0f);
        }
        used += slot.extent - before;
    }

    float start = AlignedStart(m_axis, used);
    for (size_t i = 0; i < items.size(); ++i) {
        Place(*items[i], m_axis, start, slots[i].extent);
        start += slots[i].extent + Spacing[m_axis];
    }
}

void Stack::ArrangeAcross(const std::vector<Node*>& items) const {
    const int axis = 1 - m_axis;
    for (Node* item : items) {
        const Wishes wishes = WishesOf(*item, axis);
        // A preferred extent counts as fixed and may exceed the room. In a room of 100, a Fit
        // child that wants 140 gets 100 unless its minimum is larger, while a fixed one keeps its
        // 140.
        const Sizing sizing = wishes.preferred >= 0 ? Sizing::Fixed : item->GetSizing(axis);
        float extent = sizing == Sizing::Fill ? wishes.Limit(Room(axis)) : PreferredExtent(*item, axis);
        if (sizing == Sizing::Fit) {
            extent = std::min(extent, wishes.Limit(Room(axis)));
        }
        Place(*item, axis, AlignedStart(axis, extent), extent);
    }
}

int Grid::ColumnCount() const {
    if (Columns > 0 || CellSize.x <= 0) {
        // At least one column, because the callers divide by this count.
        return std::max(Columns, 1);
    }
    // So that rounding cannot lose a column that fits exactly.
    constexpr float kSlack = 0.01f;
    // The last column has no gap after it, so one spacing is added to the room: 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3.
    return std::max(static_cast<int>((Room(0) + Spacing.x + kSlack) / (CellSize.x + Spacing.x)), 1);
}

float Grid::CellExtent(int axis) const {
    if (axis == 1 || CellSize.x > 0) {
        return CellSize[axis];
    }
    return (Room(0) + Spacing.x) / static_cast<float>(ColumnCount()) - Spacing.x;
}

float Grid::BlockExtent(int axis, int cellCount) const {
    return cellCount > 0 ? static_cast<float>(cellCount) * (CellExtent(axis) + Spacing[axis]) - Spacing[axis] : 0;
}

float Grid::Measure(int axis) const {
    const int count = static_cast<int>(Items().size());
    // How many columns fit depends on the width that is being asked for, so without a set number
    // the grid wishes for one line of all its items. Its height uses the settled width, and rounds
    // up: 7 items in 3 columns need 3 rows.
    const int columns = axis == 0 && Columns <= 0 ? count : ColumnCount();
    return BlockExtent(axis, axis == 0 ? columns : (count + columns - 1) / columns) + Padding.Total()[axis];
}

void Grid::Arrange(int axis) const {
    const std::vector<Node*> items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = ColumnCount();
    // Columns that stay empty do not count, so two items in a grid of five columns are aligned as
    // a block of two.
    const int cellCount = axis == 0 ? std::min(columns, count) : (count + columns - 1) / columns;
    const float start = AlignedStart(axis, BlockExtent(axis, cellCount));
    const float extent = CellExtent(axis);
    for (int i = 0; i < count; ++i) {
        const int cell = axis == 0 ? i % columns : i / columns;
        Place(*items[static_cast<size_t>(i)], axis, start + static_cast<float>(cell) * (extent + Spacing[axis]),
              extent);
    }
}

} // namespace engine
