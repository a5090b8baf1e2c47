/*
 * Converts positions between the logic, the client's world, the screen and the reference size of
 * the interface, and changes whole trees of nodes, such as their layers, sorting, masking and
 * children. The functions keep no state of their own. The rectangle functions build on one
 * another: GetUISpaceRect takes the result of GetScreenRect and scales it with
 * ConvertScreenPointToUIRefPoint.
 */
#include <cmath>

#include "Logic/math/LogicMath.h"
#include "client/shell/ShellUtils.h"
#include "client/ui/GameUI.h"
#include "engine/render/Camera.h"
#include "engine/render/world/Drawable.h"
#include "engine/scene/Screen.h"

int32_t ShellUtils::ClientToLogicWorldCoordinate(float clientCoord) {
    // The cast cuts towards zero, so 2.9 logic units become 2 and -2.9 become -2. Going to the
    // logic and back can therefore move a point by almost one unit.
    return static_cast<int32_t>(clientCoord / kEngineUnitsPerLogicUnit);
}

engine::Vec3 ShellUtils::logicVector2ToShellVector3(LogicVector2 v, float z) {
    return {LogicToClientWorldCoordinate(v.x), LogicToClientWorldCoordinate(v.y), z};
}

LogicVector2 ShellUtils::createLogicVector(engine::Vec2 v) {
    return {ClientToLogicWorldCoordinate(v.x), ClientToLogicWorldCoordinate(v.y)};
}

engine::Vec3 ShellUtils::screenToWorldPos(engine::Vec2 screenPoint, const engine::Camera& camera) {
    return {camera.ScreenToWorld(screenPoint), 0};
}

engine::Rect ShellUtils::GetScreenRect(const engine::Node& element) {
    const engine::Rect rect = element.WorldRect();
    // Covers the same area from the opposite edge, with a negative height: y 10 and height 30
    // become y 40 and height -30. GetUISpaceRect keeps that sign.
    return {rect.x, rect.y + rect.height, rect.width, -rect.height};
}

engine::Rect ShellUtils::GetUISpaceRect(const engine::Node& element) {
    const engine::Rect rect = GetScreenRect(element);
    const engine::Vec2 corner = ConvertScreenPointToUIRefPoint(rect.Position());
    // A size may go through the conversion for points because that only scales and adds no offset.
    const engine::Vec2 size = ConvertScreenPointToUIRefPoint(rect.Size());
    return {corner.x, corner.y, size.x, size.y};
}

engine::Vec2 ShellUtils::ConvertScreenPointToUIRefPoint(engine::Vec2 screenPoint) {
    // Each axis is scaled by itself, so the middle of the screen lands in the middle of the
    // reference size whatever the screen's proportions are.
    return screenPoint * engine::Vec2(GameUI::UIReferenceWidth, GameUI::UIReferenceHeight) / engine::Screen::Size();
}

engine::Vec3 ShellUtils::ConvertScreenPointToUIRefPoint(engine::Vec3 screenPoint) {
    return {ConvertScreenPointToUIRefPoint(engine::Vec2(screenPoint)), screenPoint.z};
}

bool ShellUtils::TouchPositionEquals(engine::Vec2 p1, engine::Vec2 p2) {
    constexpr float kTolerancePixels = 20;
    // The tolerance is a square and not a circle: points 20 pixels apart on both axes still count
    // as equal, though about 28 pixels lie between them.
    return std::abs(p1.x - p2.x) <= kTolerancePixels && std::abs(p1.y - p2.y) <= kTolerancePixels;
}

engine::Routine ShellUtils::WaitForRealSeconds(float time) {
    co_await engine::RealSeconds(time);
}

void ShellUtils::DestroyAllChildrenOf(engine::Node& root, const engine::Node* toKeepAlive) {
    // Goes backwards, because taking a child out moves the ones after it down by one index.
    for (int i = root.ChildCount() - 1; i >= 0; --i) {
        if (engine::Node& child = root.Child(i); &child != toKeepAlive) {
            child.SetActive(false);
            // Detached before it is destroyed, so that it no longer counts among the root's
            // children when this function returns.
            child.SetParent(nullptr);
            child.Destroy();
        }
    }
}

engine::Color ShellUtils::ChangeColorBrightness(engine::Color color, float factor) {
    const auto change = [factor](float channel) {
        // A positive factor moves the channel towards 1 and a negative one towards 0: with 0.4, a
        // factor of 0.5 gives 0.7 and -0.5 gives 0.2. Nothing is clamped, so the factor should
        // stay between -1 and 1.
        return factor >= 0 ? channel + (1 - channel) * factor : channel * (1 + factor);
    };
    return {change(color.r), change(color.g), change(color.b), color.a};
}

void ShellUtils::SetOrientation(engine::Vec2 startPos, engine::Vec2 endPos, engine::Node& t) {
    // The angle is measured from the upward axis, so the node's upper side points from the start
    // to the end.
    t.SetWorldRotation(engine::SignedAngle({0, 1}, engine::Normalized(endPos - startPos)));
}

void ShellUtils::SetOrientationFromGameAngleFP(int32_t gameAngleFP, engine::Node& t) {
    t.SetRotation(static_cast<float>(gameAngleFP) / LogicMath::kOneFP);
}

void ShellUtils::DisableObjectsWithTag(engine::Node& parent, std::string_view tag) {
    if (parent.Tag == tag) {
        parent.SetActive(false);
        // The search stops at a match, so nodes below it keep their own active state and return
        // unchanged when it is shown again.
        return;
    }
    for (const auto& child : parent.Children()) {
        DisableObjectsWithTag(*child, tag);
    }
}

void ShellUtils::AdjustSortingLayerForAllRenderers(engine::Node& obj, engine::SortingLayer sortingLayerID,
                                                   int32_t baseOrderInLayer) {
    for (const auto& drawable : obj.GetAllInChildren<engine::Drawable>(engine::Search::IncludeInactive)) {
        // The tag spares only the drawable on that very node, not the ones below it.
        if (drawable->GetNode().Tag != "dont_set_layer") {
            drawable->SortingLayer = sortingLayerID;
            // Added and not assigned, so the drawables keep their order among themselves: with a
            // base of 10, orders 0 and 1 become 10 and 11. A second call adds the base again.
            drawable->SortingOrder += baseOrderInLayer;
        }
    }
}

void ShellUtils::SetObjectLayerRecursive(engine::Node* root, int layer) {
    if (!root) {
        return;
    }
    root->Layer = layer;
    for (const auto& child : root->OwnedChildren()) {
        SetObjectLayerRecursive(child.get(), layer);
    }
}

void ShellUtils::AddMaskingSupport(engine::Node& obj) {
    // Inactive drawables are included, so that those shown later are masked as well.
    for (const auto& drawable : obj.GetAllInChildren<engine::Drawable>(engine::Search::IncludeInactive)) {
        drawable->Masked = true;
    }
}
