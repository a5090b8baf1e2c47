/*
 * Ties a view to its game object and supplies what views have in common: owner colour, sorting
 * order, bounds for selection and effects. SetLogicGameObject must come first, since the colour
 * and the position are read through the object. From then on the object reports to the view as its
 * listener, until the view is destroyed and lets go of it.
 */
#include "client/battle/view/ClientObject.h"

#include <utility>

#include "Logic/level/objects/LogicGameObject.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/effects/LogicUnitsScaleHelper.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/ViewUtils.h"
#include "client/shell/ShellUtils.h"

void ClientObject::SetLogicGameObject(LogicGameObject& object) {
    m_logicGameObject = object.shared_from_this();
    m_levelView = ClientLevel::Of(object.GetLevel());
    // A view from a pool may have seen an earlier object end, and must be able to react to the end
    // of this one.
    m_isObjectDestroyed = false;
    object.Listener = this;
}

void ClientObject::ReleaseLogicGameObject() {
    // A ship that has respawned, or a level that was loaded anew, listens through another view by now.
    if (m_logicGameObject && m_logicGameObject->Listener == this) {
        m_logicGameObject->Listener = nullptr;
    }
    m_logicGameObject.reset();
}

engine::Color ClientObject::GetOwnerColor() const {
    return m_levelView ? m_levelView->GetPlayerColor(m_logicGameObject->OwnerPlayerId, m_logicGameObject->TeamID)
                       : engine::Color::White();
}

void ClientObject::SetSortingOrder(engine::SortingLayer sortingLayer, int32_t baseOrder) {
    // A view from a pool already carries the base of its last use.
    ShellUtils::AdjustSortingLayerForAllRenderers(GetNode(), sortingLayer, baseOrder - m_baseOrder);
    m_baseOrder = baseOrder;
}

void ClientObject::MoveToLogicPosition() {
    GetNode().SetLocalPosition(ToWorld(m_logicGameObject->GetPosition()));
}

// A square two units wide around the node, for views that give no bounds of their own.
engine::Rect ClientObject::GetUnscaledBounds() const {
    const engine::Vec2 center = GetNode().WorldPosition();
    return engine::Rect::FromCorners(center - 1.0f, center + 1.0f);
}

void ClientObject::GetBoundsGrowFactors(float& min, float& max) const {
    min = 1;
    max = 1;
}

engine::Rect ClientObject::GetCurrentScaledBounds() const {
    const engine::Rect bounds = GetUnscaledBounds();
    if (!GameCamera::Instance) {
        return bounds;
    }
    float min = 1;
    float max = 1;
    GetBoundsGrowFactors(min, max);
    // Grows the bounds about their centre. A width of 2 and a factor of 1.5 give an extent of 1.5
    // to each side, so a width of 3.
    const engine::Vec2 extents = bounds.Size() * 0.5f * GameCamera::Instance->GetSelectionBoundsGrowFactor(min, max);
    return engine::Rect::FromCorners(bounds.Center() - extents, bounds.Center() + extents);
}

bool ClientObject::BoundsContainsWorldPos(engine::Vec2 worldPosition) const {
    return GetCurrentScaledBounds().Contains(worldPosition);
}

engine::Handle<engine::Node> ClientObject::SpawnFx(const std::string& path) {
    return m_levelView ? m_levelView->SpawnEffect(path, GetNode().WorldPosition()) : nullptr;
}

void ClientObject::PlayEffectWithAOEScale(const std::string& path, int32_t logicRadius) {
    if (const auto effect = SpawnFx(path)) {
        if (const auto scaler = effect->GetInChildren<LogicUnitsScaleHelper>()) {
            // The scaler takes the full width, so a radius of 500 becomes 1000.
            scaler->SetSizeInLogicUnits(2 * logicRadius, false);
        }
    }
}

void ClientObject::OnObjectDestroyed() {
    // The flag is set before the call, so a report that arrives during the handling is ignored
    // too.
    if (!std::exchange(m_isObjectDestroyed, true)) {
        OnLogicObjectDestroyed();
    }
}
