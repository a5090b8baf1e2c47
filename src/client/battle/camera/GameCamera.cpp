#include "client/battle/camera/GameCamera.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Logic/math/LogicTime.h"
#include "client/battle/camera/CameraAnimation.h"
#include "client/battle/camera/CameraBackground.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/input/LevelClickHandler.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/ViewUtils.h"
#include "client/home/HomeUI.h"
#include "client/home/hangar/HomeUI3DWorld.h"
#include "client/shell/ShellUtils.h"
#include "engine/math/Smoothing.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/animation/Animator.h"

ENGINE_COMPONENT(GameCamera, m_camera, CustomAnimation, InitialZoomFactor, MinZoomFactor, MaxZoomFactor, MaxZoomLength,
                 MinOrthoSize, MaxOrthoSize, ZoomPinchSpeedAtMaxZoom, ZoomPinchSpeedAtMinZoom, DoubleTapMinZoom,
                 DoubleTapMaxZoom, DoubleTapInnerLimit, DoubleTapOuterLimit);

namespace {

/// How far from the middle of the map the camera may look, along either axis, where it has no map to keep to.
constexpr float kLookAtBound = 50;
constexpr float kReturnToBoundsSpeed = 20;
constexpr float kZoomSnapDistance = 0.001f;
constexpr float kReplayZoom = 0.8f;
constexpr float kDoubleTapSeconds = 0.1f;
constexpr float kGotoSeconds = 0.25f;
constexpr float kIntoViewSeconds = 0.4f;
/// A shift smaller than this, in world units, is not worth a move.
constexpr float kLeastShiftIntoView = 0.01f;
/// Kept clear around the map at its widest view, as a share of the window's height.
constexpr float kMapFrameMargin = 0.015f;
/// How much of the frame's width or height the view may leave empty beyond the map, at most, from either side.
constexpr float kMostBeyondShareOfFrame = 0.4f;
/// A move of the view by less than this share of the window's height would hardly be seen.
constexpr float kLeastVisibleShift = 0.05f;

void Converge(float& value, float desired, float speed) {
    value = engine::Lerp(value, desired, speed);
}

bool ParseWhole(std::string_view text, int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

void GameCamera::OnCreated() {
    Instance = this;
    m_zoomFactor = InitialZoomFactor;
}

float GameCamera::NormalizedZoomFactor() const {
    return std::min(Normalized(m_zoomFactor), 1.0f);
}

float GameCamera::Normalized(float zoom) const {
    return (zoom - MinZoomFactor) / (1 - MinZoomFactor);
}

float GameCamera::GetSelectionBoundsGrowFactor(float min, float max) const {
    return engine::Lerp(min, max, NormalizedZoomFactor());
}

void GameCamera::SetLookAtPoint(engine::Vec2 position, bool zoomIn) {
    m_lookAtPoint = position;
    if (zoomIn) {
        m_zoomFactor = MinZoomFactor;
    }
}

void GameCamera::InterpolateTo(engine::Vec2 target, float seconds) {
    m_interpolationOrigin = m_lookAtPoint;
    m_interpolationTarget = target;
    m_interpolateTimeRemaining = seconds;
    m_originalInterpolationInterval = seconds;
    if (LevelClickHandler::Instance) {
        LevelClickHandler::Instance->StopFlick();
    }
}

void GameCamera::ZoomInterpolateTo(float targetZoom, float seconds, bool linear) {
    m_zoomInterpolating = true;
    m_linearZoomInterpolation = linear;
    m_zoomInterpolateTime = seconds;
    m_originalZoomInterpolationInterval = seconds;
    m_zoomInterpolateVelocity = 0;
    m_zoomInterpolationOrigin = m_zoomFactor;
    m_currentZoomInterpolationFactor = m_zoomFactor;
    m_targetZoomInterpolationFactor = targetZoom;
}

void GameCamera::ResetInterpolation() {
    CancelInterpolation();
    m_zoomInterpolating = false;
}

void GameCamera::ProcessDoubleTap(engine::Vec2 worldPosition) {
    const bool isMidway = m_zoomFactor > DoubleTapInnerLimit && m_zoomFactor <= DoubleTapOuterLimit;
    ZoomInterpolateTo(isMidway ? DoubleTapMinZoom : DoubleTapMaxZoom, kDoubleTapSeconds, true);
    InterpolateTo(worldPosition, kDoubleTapSeconds);
}

std::string GameCamera::GetEncodedPositionAndZoom() const {
    const LogicVector2 position = ShellUtils::createLogicVector(m_lookAtPoint);
    return fmt::format("{0}!{1}!{2}", position.x, position.y, static_cast<int32_t>(m_zoomFactor * 100));
}

void GameCamera::GotoEncodedPositionAndZoom(std::string_view text) {
    const std::vector<std::string_view> fields = engine::Split(text, "!");
    LogicVector2 position;
    int32_t zoomPercent = 0;
    if (fields.size() >= 3 && ParseWhole(fields[0], position.x) && ParseWhole(fields[1], position.y) &&
        ParseWhole(fields[2], zoomPercent)) {
        InterpolateTo(ToWorld(position), kGotoSeconds);
        ZoomInterpolateTo(Ratio(zoomPercent, 100), kGotoSeconds, false);
    }
}

void GameCamera::QueueCameraInterpolation(int32_t lifetimeTicks, LogicVector2 logicPosition, float zoom) {
    QueuedCameraInterpolation& move = ScriptedCameraMoves.emplace_back();
    move.LifetimeLeft = Ratio(lifetimeTicks, LogicTime::TicksPerSecond);
    move.TargetZoom = zoom;
    if (logicPosition.x != std::numeric_limits<int32_t>::max()) {
        move.TargetPos = ToWorld(logicPosition);
    }
    if (ScriptedCameraMoves.size() == 1) {
        move.Activate(*this);
    }
}

void GameCamera::QueuedCameraInterpolation::Activate(GameCamera& camera) const {
    if (TargetPos) {
        camera.InterpolateTo(*TargetPos, LifetimeLeft);
    }
    if (TargetZoom) {
        camera.ZoomInterpolateTo(*TargetZoom, LifetimeLeft, false);
    }
}

void GameCamera::PlayCustomAnimation(const std::string& animationName, float startTime) {
    if (const engine::ClipRef clip = engine::LoadClip(animationName)) {
        CustomAnimation->SetEnabled(true);
        CustomAnimation->Play(clip, startTime);
    }
}

void GameCamera::StartWhereCustomAnimationEnds(const std::string& animationName, engine::Vec2 lookAt) {
    if (const engine::ClipRef clip = engine::LoadClip(animationName)) {
        CustomAnimation->SetEnabled(true);
        CustomAnimation->Play(clip, 1);
        InitGameCameraParamsFromCameraComponent();
        CustomAnimation->SetEnabled(false);
    }
    SetLookAtPoint(lookAt, false);
    RefreshPosition();
}

float GameCamera::OrthoSizeAt(float zoom) const {
    // Beyond factor 1, where only a lying window goes, the size grows on at the same rate.
    return MinOrthoSize + (MaxOrthoSize - MinOrthoSize) * std::max(Normalized(zoom), 0.0f);
}

// Upright, the view at `MaxOrthoSize` is as the game has always had it. Lying, the HUD's strips take a far larger share
// of the height, and the widest view is the one that shows the whole map between them.
float GameCamera::WidestOrthoSize() const {
    if (!engine::Screen::IsLandscape() || m_mapFrame.IsEmpty()) {
        return MaxOrthoSize;
    }
    return std::max(engine::Screen::Size().y / (2 * m_mapFrame.PixelsPerUnit()), MinOrthoSize);
}

float GameCamera::WidestZoomFactor() const {
    if (!engine::Screen::IsLandscape() || m_mapFrame.IsEmpty()) {
        return MaxZoomFactor;
    }
    return MinZoomFactor + (WidestOrthoSize() - MinOrthoSize) / (MaxOrthoSize - MinOrthoSize) * (1 - MinZoomFactor);
}

void GameCamera::RefreshMapFrame() {
    if (!LevelUI::Instance || HomeUI::Instance) {
        m_mapFrame = {};
        return;
    }
    const float margin = kMapFrameMargin * engine::Screen::Size().y;
    const LogicHexGridMap& map = LevelUI::Instance->GetLogicLevel().HexGrid;
    m_mapFrame = MapFrame::Fit(SectorBounds(map), engine::Screen::SafeArea(), LevelUI::Instance->MapCovers(), margin);
    m_mapFrame.Beyond = ToWorld(LogicVector2(map.EdgeSize, 0)).x;
}

// Along each axis, the map either covers the frame or lies within it, whichever its size at that zoom allows; at the
// widest view of a lying window the two meet, and the camera stands fixed. Closer in, the view may go beyond the map by
// up to `Beyond`, but by no more than half of the map's overhang over the frame, so that the slack grows from nothing
// as the view closes in, and never so far that the middle of the frame shows no map. Where the map is no longer than
// the room between the HUD's strips, it also stays within that room, so that it is never pushed partly out of sight
// with room to spare. And the camera always looks at the map.
engine::Rect GameCamera::LookAtBounds(float zoom) const {
    if (m_mapFrame.IsEmpty()) {
        return engine::Rect::FromCorners(engine::Vec2(-kLookAtBound), engine::Vec2(kLookAtBound));
    }
    const engine::Vec2 middle = engine::Screen::Size() / 2.0f;
    const float pixelsPerUnit = engine::Screen::Size().y / (2 * OrthoSizeAt(std::min(zoom, WidestZoomFactor())));
    const engine::Rect& map = m_mapFrame.Map;
    const engine::Rect& frame = m_mapFrame.Screen;
    const engine::Rect& room = m_mapFrame.Room;
    // Where the look-at point stands while the given end of the map stands on the given place of the screen.
    const auto lookingAt = [&](int axis, float mapEnd, float onScreen) {
        return mapEnd + (middle[axis] - onScreen) / pixelsPerUnit;
    };
    engine::Vec2 low;
    engine::Vec2 high;
    for (int axis = 0; axis < 2; ++axis) {
        const float overhang = map.Size()[axis] - frame.Size()[axis] / pixelsPerUnit;
        const float beyond =
            std::clamp(std::min(overhang / 2, kMostBeyondShareOfFrame * frame.Size()[axis] / pixelsPerUnit), 0.0f,
                       m_mapFrame.Beyond);
        const float lowerOnFrame = lookingAt(axis, map.Min()[axis] - beyond, frame.Min()[axis]);
        const float upperOnFrame = lookingAt(axis, map.Max()[axis] + beyond, frame.Max()[axis]);
        float lowest = std::min(lowerOnFrame, upperOnFrame);
        float highest = std::max(lowerOnFrame, upperOnFrame);
        if (map.Size()[axis] * pixelsPerUnit <= room.Size()[axis]) {
            lowest = std::max(lowest, lookingAt(axis, map.Max()[axis], room.Max()[axis]));
            highest = std::min(highest, lookingAt(axis, map.Min()[axis], room.Min()[axis]));
        }
        lowest = std::max(lowest, map.Min()[axis]);
        highest = std::min(highest, map.Max()[axis]);
        if (lowest > highest) {
            lowest = highest = (lowest + highest) / 2;
        }
        low[axis] = lowest;
        high[axis] = highest;
    }
    return engine::Rect::FromCorners(low, high);
}

engine::Vec2 GameCamera::ClampIntoBounds(engine::Vec2 point, float zoom) const {
    const engine::Rect bounds = LookAtBounds(zoom);
    return glm::clamp(point, bounds.Min(), bounds.Max());
}

void GameCamera::FocusOn(engine::Vec2 point, float seconds) {
    float zoom = m_zoomInterpolating ? m_targetZoomInterpolationFactor : m_zoomFactor;
    engine::Vec2 target = ClampIntoBounds(point, zoom);
    const float pixelsPerUnit = engine::Screen::Size().y / (2 * OrthoSizeAt(zoom));
    const float shift = glm::distance(target, m_lookAtPoint) * pixelsPerUnit;
    if (shift < kLeastVisibleShift * engine::Screen::Size().y && zoom > DoubleTapMaxZoom) {
        zoom = DoubleTapMaxZoom;
        ZoomInterpolateTo(zoom, seconds, true);
        target = ClampIntoBounds(point, zoom);
    }
    InterpolateTo(target, seconds);
}

void GameCamera::BringOwnShipIntoView() {
    if (!LevelUI::Instance) {
        return;
    }
    const float zoom = m_zoomInterpolating ? m_targetZoomInterpolationFactor : m_zoomFactor;
    const engine::Vec2 target = LevelUI::Instance->KeepOwnShipInView(m_lookAtPoint, OrthoSizeAt(zoom));
    if (glm::distance(target, m_lookAtPoint) > kLeastShiftIntoView) {
        InterpolateTo(target, kIntoViewSeconds);
    }
}

void GameCamera::StartLevelAnimation(ClientLevel& level, LevelUI& levelUI) {
    if (level.IsForReplay) {
        // There is no intro flight and no own ship to look at, and the camera still stands where the last screen left
        // it: it starts over the middle of the map.
        GoToDefaultPositionAndZoomForCurrentLevel();
        m_zoomFactor = kReplayZoom;
    } else if (!m_animation) {
        m_animation = GetNode().Add<CameraAnimation>();
        m_animation->InitializeAnimation(*this, level, levelUI);
    }
}

void GameCamera::StopAllMoves() {
    ResetInterpolation();
    ScriptedCameraMoves.clear();
    CustomAnimation->SetEnabled(false);
    if (m_animation) {
        m_animation->SetEnabled(false);
        m_animation->RemoveFromNode();
        m_animation = nullptr;
    }
}

void GameCamera::SetBackground(engine::Node* object, CameraBackground* scaler) {
    if (m_Background && m_Background != object) {
        m_Background->Destroy();
    }
    m_Background = object;
    m_cameraBackground = scaler;
}

void GameCamera::Update() {
    RefreshMapFrame();
    if (m_animation) {
        return;
    }
    if (CustomAnimation->IsEnabled()) {
        UpdateCustomAnimation();
        return;
    }
    if (m_zoomInterpolating) {
        UpdateZoomInterpolation();
    }
    if (m_interpolateTimeRemaining > 0) {
        UpdateTimedMove();
    } else if (!m_zoomInterpolating) {
        FollowFingers();
    }
    UpdateScriptedMoves();
    ConvergeIntoBounds();
    RefreshCameraPosition();
}

// Late, because a clip changes the size after the updates.
void GameCamera::LateUpdate() {
    if (m_cameraBackground) {
        m_cameraBackground->SetCameraOrthoSize(m_camera->OrthographicSize);
    }
}

void GameCamera::UpdateCustomAnimation() {
    if (LevelClickHandler::Instance) {
        LevelClickHandler::Instance->RetrieveAndResetDragDiffOnLastFingerMove();
    }
    if (CustomAnimation->NormalizedTime() >= 1) {
        InitGameCameraParamsFromCameraComponent();
        CustomAnimation->SetEnabled(false);
        BringOwnShipIntoView();
    }
}

void GameCamera::InitGameCameraParamsFromCameraComponent() {
    m_zoomFactor =
        engine::Lerp(MinZoomFactor, 1, engine::InverseLerp(MinOrthoSize, MaxOrthoSize, m_camera->OrthographicSize));
    m_lookAtPoint = GetNode().WorldPosition();
}

void GameCamera::UpdateZoomInterpolation() {
    float& zoom = m_currentZoomInterpolationFactor;
    const float target = m_targetZoomInterpolationFactor;
    if (m_linearZoomInterpolation) {
        m_zoomInterpolateTime = std::max(m_zoomInterpolateTime - engine::Time::UnscaledDelta(), 0.0f);
        const float left = engine::InverseLerp(0, m_originalZoomInterpolationInterval, m_zoomInterpolateTime);
        zoom = engine::Lerp(m_zoomInterpolationOrigin, target, 1 - left);
    } else {
        zoom = engine::Glide(zoom, target, m_zoomInterpolateVelocity, m_zoomInterpolateTime);
    }
    if (std::abs(zoom - target) <= kZoomSnapDistance) {
        zoom = target;
        m_zoomInterpolating = false;
    }
    m_zoomFactor = zoom;
}

void GameCamera::UpdateTimedMove() {
    m_interpolateTimeRemaining = std::max(m_interpolateTimeRemaining - engine::Time::UnscaledDelta(), 0.0f);
    const float progress = 1 - m_interpolateTimeRemaining / m_originalInterpolationInterval;
    m_lookAtPoint = engine::Lerp(m_interpolationOrigin, m_interpolationTarget, engine::SmoothStep(0, 1, progress));
}

void GameCamera::FollowFingers() {
    LevelClickHandler* touch = LevelClickHandler::Instance;
    if (!touch) {
        return;
    }
    const engine::Vec2 drag = touch->RetrieveAndResetDragDiffOnLastFingerMove();
    if (ScriptedCameraMoves.empty()) {
        if (touch->FrameZoomDelta() != 0) {
            ZoomAbout(touch->ZoomCenter(), touch->FrameZoomDelta());
        }
        m_lookAtPoint -= drag + engine::Vec2(touch->DragFalloffVector());
    }
    touch->ApplyFalloffToDrag();
}

void GameCamera::ZoomAbout(engine::Vec2 screenPoint, float amount) {
    const engine::Vec2 before = m_camera->ScreenToWorld(screenPoint);
    const float speed = engine::Lerp(ZoomPinchSpeedAtMinZoom, ZoomPinchSpeedAtMaxZoom, NormalizedZoomFactor());
    m_zoomFactor = std::clamp(m_zoomFactor + amount * speed, MinZoomFactor, WidestZoomFactor());
    RefreshPosition();
    m_lookAtPoint -= m_camera->ScreenToWorld(screenPoint) - before;
}

void GameCamera::UpdateScriptedMoves() {
    if (ScriptedCameraMoves.empty()) {
        return;
    }
    ScriptedCameraMoves.front().LifetimeLeft -= engine::Time::UnscaledDelta();
    if (ScriptedCameraMoves.front().LifetimeLeft <= 0) {
        ScriptedCameraMoves.pop_front();
        if (!ScriptedCameraMoves.empty()) {
            ScriptedCameraMoves.front().Activate(*this);
        } else {
            BringOwnShipIntoView();
        }
    }
}

void GameCamera::ConvergeIntoBounds() {
    // A window turned upright takes back what only a lying one may show.
    m_zoomFactor = std::min(m_zoomFactor, WidestZoomFactor());
    const float speed = engine::Time::UnscaledDelta() * kReturnToBoundsSpeed;
    // While the zoom changes, the bounds are those of where it goes, so that a move that goes there too is let be.
    const float zoom = m_zoomInterpolating ? m_targetZoomInterpolationFactor : m_zoomFactor;
    const engine::Vec2 bounded = ClampIntoBounds(m_lookAtPoint, zoom);
    Converge(m_lookAtPoint.x, bounded.x, speed);
    Converge(m_lookAtPoint.y, bounded.y, speed);
}

void GameCamera::RefreshCameraPosition() {
    if (!HomeUI::Instance) {
        RefreshPosition();
        return;
    }
    if (HomeUI3DWorld::Instance) {
        GetNode().SetWorldPosition(HomeUI3DWorld::Instance->CameraPos);
    }
    m_camera->OrthographicSize = SizeOnHomeUI;
}

void GameCamera::RefreshPosition() {
    GetNode().SetWorldPosition(engine::Vec3(m_lookAtPoint, -m_zoomFactor * MaxZoomLength));
    m_camera->OrthographicSize = OrthoSizeAt(m_zoomFactor);
}
