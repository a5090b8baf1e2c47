/*
 * Describes one spawn point of a preview scene as text for the scenes table, and draws its mark in
 * the editor. The node carries most of the data: its name gives the kind, its place and rotation
 * the rest, and only the delay is a field here. GameEditorScene collects the descriptions when it
 * exports.
 */
#include "client/tools/editor/GameEditorSceneObject.h"

#include <cmath>

#include <fmt/format.h>

#include "client/shell/ShellUtils.h"
#include "client/tools/editor/Gizmos.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(GameEditorSceneObject, TimeToSpawn);

namespace {

constexpr engine::Color kFriendlyCraftColor{0, 0, 1, 1};
constexpr engine::Color kFriendlyShipColor{0, 1, 1, 1};
constexpr engine::Color kEnemySpawnColor{1, 0, 0, 1};
constexpr float kSpawnOpacity = 0.5f;
constexpr float kCraftRadius = 0.2f;
constexpr float kShipRadius = 0.4f;
constexpr float kHeadingLength = 0.5f;

} // namespace

void GameEditorSceneObject::OnCreated() {
    const auto side = GetNode().Parent();
    // The side is read from the first letter of the parent's name, as in "friendly". A node with
    // no parent, or with any other, is coloured as an enemy.
    if (side && side->Name.starts_with('f')) {
        SetGizmoColor(IsFighter() || IsModule() ? kFriendlyCraftColor : kFriendlyShipColor);
    } else {
        SetGizmoColor(kEnemySpawnColor);
    }
}

// "f!Wasp" at logic position 1200, -300, turned by 90 degrees and delayed by 1.5 seconds, gives
// "f!Wasp!1200!-300!90!1500". The order of the fields must suit LogicSceneData::ParseSpawn.
std::string GameEditorSceneObject::GetCSVDescription() const {
    const LogicVector2 position = ShellUtils::createLogicVector(GetNode().WorldPosition());
    const auto milliseconds = static_cast<int32_t>(TimeToSpawn * 1000);
    return fmt::format("{0}!{1}!{2}!{3}!{4}", GetNode().Name, position.x, position.y, Rotation(), milliseconds);
}

void GameEditorSceneObject::SetGizmoColor(engine::Color color) {
    m_gizmoColor = color;
    // The opacity is fixed, whatever alpha the caller passes.
    m_gizmoColor.a = kSpawnOpacity;
}

void GameEditorSceneObject::Draw(const engine::DrawContext& context) {
    const engine::Vec2 position = GetNode().WorldPosition();
    Gizmos::DrawSphere(context, position, IsFighter() || IsModule() ? kCraftRadius : kShipRadius, m_gizmoColor);
    if (!IsModule()) {
        const float angle = glm::radians(static_cast<float>(Rotation()));
        // Zero degrees points up the y axis and 90 degrees along negative x. The line is longer
        // than either radius, so it sticks out of the circle.
        const engine::Vec2 heading(-std::sin(angle), std::cos(angle));
        Gizmos::DrawLine(context, position, position + heading * kHeadingLength, m_gizmoColor);
    }
}
