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

/// How far from the middle of the map the camera may look, along either axis.
constexpr float kLookAtBound = 50;
constexpr float kReturnToBoundsSpeed = 20;
constexpr float kZoomSnapDistance = 0.001f;
constexpr float kReplayZoom = 0.8f;
constexpr float kDoubleTapSeconds = 0.1f;
constexpr float kGotoSeconds = 0.25f;
constexpr float kIntoViewSeconds = 0.4f;
/// A shift smaller than this, in world units, is not worth a move.
constexpr float kLeastShiftIntoView = 0.01f;
/// The most of a lying window's height that the widest view leaves to the HUD, so that it stays a view of the map.
constexpr float kMostHudShare = 0.8f;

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

// Upright, the HUD's top strip and its bar take a small share of the window's height. Lying, the same bars take a far
// larger share, and at `MaxOrthoSize` a tall map runs under both of them. There the view widens until the square that
// it shows at `MaxOrthoSize` fits between them. The bar, the taller of the two, is counted at both ends, so that the
// square fits with the camera over its middle.
float GameCamera::WidestOrthoSize() const {
    if (!engine::Screen::IsLandscape() || !LevelUI::Instance) {
        return MaxOrthoSize;
    }
    const float height = engine::Screen::Size().y;
    const float hudShare = std::clamp(2 * LevelUI::Instance->BarTopWhenShown() / height, 0.0f, kMostHudShare);
    return MaxOrthoSize / (1 - hudShare);
}

float GameCamera::WidestZoomFactor() const {
    const float beyondOne = (WidestOrthoSize() - MaxOrthoSize) / (MaxOrthoSize - MinOrthoSize) * (1 - MinZoomFactor);
    return beyondOne > 0 ? 1 + beyondOne : MaxZoomFactor;
}

// Beyond factor 1 the whole square is in view, and the bounds close in as the view widens, so that at the widest the
// camera stands over the middle of the map and the square between the bars.
float GameCamera::LookAtBound() const {
    const float widest = WidestOrthoSize();
    const float size = OrthoSizeAt(m_zoomFactor);
    if (size <= MaxOrthoSize || widest <= MaxOrthoSize) {
        return kLookAtBound;
    }
    return kLookAtBound * std::max(widest - size, 0.0f) / (widest - MaxOrthoSize);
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
    const float bound = LookAtBound();
    for (float* coordinate : {&m_lookAtPoint.x, &m_lookAtPoint.y}) {
        Converge(*coordinate, std::clamp(*coordinate, -bound, bound), speed);
    }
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
