#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/FieldText.h"

namespace engine {

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
ENGINE_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight)

/// A node's wishes toward the row, column or grid that it is in. The limits also hold for a node that fits its content.
class LayoutElement : public Component {
public:
    static constexpr float kUnset = -1;

    /// Takes the place of the node's own size, or that of its content.
    float PreferredWidth = kUnset;
    float PreferredHeight = kUnset;
    float MinWidth = 0;
    float MinHeight = 0;
    float MaxWidth = kUnset;
    float MaxHeight = kUnset;
    /// Above 0, its share of the length that the others in a row or column leave.
    float Grow = 0;
    /// The node keeps its own anchors, and takes no room.
    bool IgnoreLayout = false;
};

/// Places the active children of its node, each frame after the late updates.
class Layout : public Component {
public:
    static constexpr bool kIsElement = true;

    Insets Padding;
    /// Between neighbours, across and down; a row or column needs only one number.
    Vec2 Spacing{0};
    /// Where the children go when they leave room.
    Alignment Align = Alignment::Center;

    /// The width (axis 0) or height (axis 1) that the children need, with the padding.
    virtual float Measure(int axis) const = 0;
    virtual void Arrange(int axis) const = 0;

protected:
    std::vector<Node*> Items() const;
    /// The node's extent inside the padding.
    float Room(int axis) const;
    /// Where a stretch of that extent begins when it is aligned inside the padding, from the left or the top.
    float AlignedStart(int axis, float extent) const;
};

/// Puts the children one after the other along an axis.
class Stack : public Layout {
public:
    float Measure(int axis) const override;
    void Arrange(int axis) const override;

protected:
    Stack(int axis, Alignment align) : m_axis(axis) { Align = align; }

private:
    void ArrangeAlong(const std::vector<Node*>& items) const;
    void ArrangeAcross(const std::vector<Node*>& items) const;

    int m_axis;
};

/// From left to right. When it is too narrow, the children without a fixed width give way.
class Row : public Stack {
public:
    Row() : Stack(0, Alignment::Left) {}
};

/// From top to bottom.
class Column : public Stack {
public:
    Column() : Stack(1, Alignment::Top) {}
};

/// Equal cells, filled row by row.
class Grid : public Layout {
public:
    Grid() { Align = Alignment::Top; }

    /// A width of 0 shares the room among the columns.
    Vec2 CellSize{100};
    /// 0 for as many as fit.
    int Columns = 0;

    float Measure(int axis) const override;
    void Arrange(int axis) const override;

private:
    int ColumnCount() const;
    float CellExtent(int axis) const;
    float BlockExtent(int axis, int cellCount) const;
};

/// Lays out the whole interface that the node is in now, for code that cannot wait for the end of the frame to read
/// sizes and positions.
void SettleLayout(Node& node);

} // namespace engine
