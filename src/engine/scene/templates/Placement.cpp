/*
 * Gathers placement attributes and turns them into a node's anchors, pivot, size and position.
 * Read only stores what an attribute says, a later one replacing an earlier one, and ApplyTo works
 * out the result from all of them together. OrientedPlacement keeps two such sets and applies the
 * one that fits the screen when its orientation changes.
 */
#include "engine/scene/templates/Placement.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/scene/Screen.h"

namespace engine {
namespace {

constexpr std::string_view kAnchorNames[] = {
    "center",       "top",  "bottom",   "left",        "right",     "top-left",   "top-right", "bottom-left",
    "bottom-right", "fill", "fill-top", "fill-bottom", "fill-left", "fill-right", "fill-x",    "fill-y"};
// In the order of the names above, each as a lower corner and a size: 'fill-top' starts at (0, 1)
// and is 1 wide and 0 high.
constexpr Rect kAnchors[] = {{0.5f, 0.5f, 0, 0}, {0.5f, 1, 0, 0}, {0.5f, 0, 0, 0}, {0, 0.5f, 0, 0},
                             {1, 0.5f, 0, 0},    {0, 1, 0, 0},    {1, 1, 0, 0},    {0, 0, 0, 0},
                             {1, 0, 0, 0},       {0, 0, 1, 1},    {0, 1, 1, 0},    {0, 0, 1, 0},
                             {0, 0, 0, 1},       {1, 0, 0, 1},    {0, 0.5f, 1, 0}, {0.5f, 0, 0, 1}};

bool IsName(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front()));
}

Rect ParseAnchors(std::string_view text) {
    if (IsName(text)) {
        return kAnchors[ParseChoice(text, kAnchorNames)];
    }
    const std::vector<float> numbers = ParseNumbers(text, {2, 4});
    // Two numbers make a point, as both corners then read the same pair; four give the lower and
    // the upper corner.
    return Rect::FromCorners({numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()});
}

} // namespace

ENGINE_COMPONENT(OrientedPlacement, Portrait, Landscape);

bool Placement::Read(std::string_view attribute, std::string_view text) {
    if (attribute == "anchor") {
        m_anchors = ParseAnchors(text);
    } else if (attribute == "pivot") {
        m_pivot = ParseAnchors(text).Center();
    } else if (attribute == "size") {
        ReadSize(text);
    } else if (attribute == "width" || attribute == "height") {
        m_extents[attribute == "height"] = ParseExtent(text);
    } else if (attribute == "inset") {
        ParseField(text, m_insets);
    } else if (attribute == "offset" || attribute == "position") {
        ParseField(text, m_offset);
    } else if (attribute == "scale") {
        ParseField(text, m_scale);
    } else if (attribute == "rotation") {
        ParseField(text, m_rotation);
    } else {
        return false;
    }
    return true;
}

void Placement::ReadSize(std::string_view text) {
    const std::vector<std::string_view> words = Split(text);
    if (words.empty() || words.size() > 2) {
        throw FieldError(fmt::format("'{}' should be a width and a height", text));
    }
    // A single word is both first and last, so it counts for both axes.
    m_extents = {ParseExtent(words.front()), ParseExtent(words.back())};
}

Placement::Extent Placement::ParseExtent(std::string_view text) {
    if (text == "auto" || text == "fill") {
        return {text == "auto" ? Sizing::Fit : Sizing::Fill, 0};
    }
    return {Sizing::Fixed, ParseNumbers(text, {1})[0]};
}

void Placement::ApplyTo(Node& node) const {
    const Vec2 pivot = m_pivot.value_or(m_anchors ? m_anchors->Center() : Vec2(0.5f));
    const Vec2 upperInset = m_insets.Total() - m_insets.Lower();
    Vec2 min = m_anchors ? m_anchors->Min() : Vec2(0.5f);
    Vec2 max = m_anchors ? m_anchors->Max() : Vec2(0.5f);
    Vec2 sizeDelta{0};
    Vec2 position{m_offset};

    for (int axis = 0; axis < 2; ++axis) {
        const Extent& extent = m_extents[static_cast<size_t>(axis)];
        // Without an anchor, an axis that was given no size spans the parent. With one, the
        // anchors decide, and an unsized axis becomes Fit below unless they stretch it.
        if (!m_anchors && extent.sizing == Sizing::Fill) {
            min[axis] = 0;
            max[axis] = 1;
        }
        const bool isStretched = min[axis] != max[axis];
        // Insets push the node inwards. Stretched, with a lower inset of 10, an upper one of 30
        // and a pivot of 0.5, the size delta is -40 and the position moves by 10 * 0.5 - 30 * 0.5
        // = -10. Anchored to the upper edge, only the upper inset counts.
        sizeDelta[axis] = isStretched ? -m_insets.Total()[axis] : extent.length;
        const float share = isStretched ? pivot[axis] : min[axis];
        position[axis] += m_insets.Lower()[axis] * (1 - share) - upperInset[axis] * share;
        node.SetSizing(axis, isStretched ? Sizing::Fill : extent.sizing == Sizing::Fixed ? Sizing::Fixed : Sizing::Fit);
    }

    node.SetAnchors(min, max);
    node.SetPivot(pivot);
    node.SetSizeDelta(sizeDelta);
    // Sets the depth but passes 0 for x and y, so the anchored position has to follow.
    node.SetLocalPosition(Vec3(0, 0, m_offset.z));
    node.SetAnchoredPosition(position);
    node.SetScale(m_scale);
    node.SetRotation(m_rotation);
}

void OrientedPlacement::Apply() {
    m_isLandscape = Screen::IsLandscape();
    (*m_isLandscape ? Landscape : Portrait).ApplyTo(GetNode());
}

void OrientedPlacement::FollowScreen() {
    // Still empty on the first call, which equals neither true nor false, so the node is placed
    // then too.
    if (m_isLandscape != Screen::IsLandscape()) {
        Apply();
    }
}

} // namespace engine
