#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/scene/Fields.h"

namespace engine {

/// Where a template wants a node. The attributes are gathered first and applied together, because what one of them
/// means depends on the others, and an include may override any.
class Placement {
public:
    /// False when the attribute is not about placement.
    bool Read(std::string_view attribute, std::string_view text);
    void ApplyTo(Node& node) const;

private:
    struct Extent {
        /// Fill when nothing was said.
        Sizing sizing = Sizing::Fill;
        float length = 0;
    };

    void ReadSize(std::string_view text);
    static Extent ParseExtent(std::string_view text);

    std::optional<Rect> m_anchors;
    std::optional<Vec2> m_pivot;
    std::array<Extent, 2> m_extents;
    Insets m_insets;
    Vec3 m_offset{0};
    Vec2 m_scale{1};
    float m_rotation = 0;
};

/// Places its node anew whenever the screen turns. The "landscape." attributes of a template add it.
class OrientedPlacement : public Component {
public:
    Placement Portrait;
    Placement Landscape;

    /// Places the node as the screen stands now, for code that has given it another parent.
    void Apply();

protected:
    void OnCreated() override { FollowScreen(); }
    void LateUpdate() override { FollowScreen(); }

private:
    void FollowScreen();

    std::optional<bool> m_isLandscape;
};

/// A placement is a field only so that it is cloned; templates cannot write one as a single value.
template <>
struct FieldCodec<Placement> {
    static void Parse(std::string_view, Placement&, FieldContext&) { throw FieldError("use landscape.* attributes"); }
    static void Copy(const Placement& from, Placement& to, const Cloner&) { to = from; }
};

} // namespace engine
