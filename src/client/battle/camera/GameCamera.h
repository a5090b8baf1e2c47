#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "Logic/math/LogicVector2.h"
#include "client/battle/camera/MapFrame.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Camera;
} // namespace engine

class CameraAnimation;
class CameraBackground;
class ClientLevel;
class LevelUI;

/// Drives the one camera of the client. In a level it looks straight down on a point of the map, and one zoom factor
/// sets both its height and how much it sees. Fingers move it, unless a flight, a clip or a timed move does.
class GameCamera : public engine::Component {
public:
    static inline engine::Handle<GameCamera> Instance;
    static constexpr float SizeOnHomeUI = 5;

    engine::Handle<engine::Camera> m_camera;
    /// Plays the clips of campaign levels; disabled while idle.
    engine::Handle<engine::Animator> CustomAnimation;

    float InitialZoomFactor = 0.85f;
    float MinZoomFactor = 0.2f;
    float MaxZoomFactor = 1;
    float MaxZoomLength = 50;
    float MinOrthoSize = 1.5f;
    float MaxOrthoSize = 50;
    float ZoomPinchSpeedAtMaxZoom = 3;
    float ZoomPinchSpeedAtMinZoom = 1;
    float DoubleTapMinZoom = 0.2f;
    float DoubleTapMaxZoom = 0.5f;
    float DoubleTapInnerLimit = 0.3f;
    float DoubleTapOuterLimit = 0.6f;

    /// Notches of the wheel, positive for outwards, that the touch layer has yet to turn into zoom.
    float MouseWheelPos = 0;

    engine::Camera& GetCamera() const { return *m_camera; }
    float GetZoomFactor() const { return m_zoomFactor; }
    /// From 0, nearest, to 1, farthest. A lying window's zoom beyond factor 1 counts as 1.
    float NormalizedZoomFactor() const;
    float GetSelectionBoundsGrowFactor(float min, float max) const;
    /// The point that it looks at.
    engine::Vec2 GetCameraPosition() const { return m_lookAtPoint; }

    void SetCameraPosition(engine::Vec2 position, bool zoomIn) { SetLookAtPoint(position, zoomIn); }
    void SetLookAtPoint(engine::Vec2 position, bool zoomIn);
    void SetZoomDirect(float zoom) { m_zoomFactor = zoom; }
    void GoToDefaultPositionAndZoomForCurrentLevel() { m_lookAtPoint = {}; }
    /// Puts the engine's camera where the point and the zoom say, without waiting for the next update.
    void RefreshPosition();

    void InterpolateTo(engine::Vec2 target, float seconds);
    /// A timed move that brings the point as near the middle as the bounds let it. Where that would hardly move the
    /// view, as when the whole map is in view and the camera stands fixed over it, the camera zooms in as well.
    void FocusOn(engine::Vec2 point, float seconds);
    /// Unless linear, `seconds` is a smoothing time.
    void ZoomInterpolateTo(float targetZoom, float seconds, bool linear);
    void CancelInterpolation() { m_interpolateTimeRemaining = 0; }
    void ResetInterpolation();
    void ProcessDoubleTap(engine::Vec2 worldPosition);
    /// "x!y!zoom", in logic units and percent.
    std::string GetEncodedPositionAndZoom() const;
    void GotoEncodedPositionAndZoom(std::string_view text);

    /// Adds a move that locks the player's fingers out. With an x of INT32_MAX, it stays where it is.
    void QueueCameraInterpolation(int32_t lifetimeTicks, LogicVector2 logicPosition, float zoom);
    /// `startTime` is a fraction of the clip's length.
    void PlayCustomAnimation(const std::string& animationName, float startTime);
    void StartLevelAnimation(ClientLevel& level, LevelUI& levelUI);
    bool IsIntroRunning() const { return m_animation; }
    /// Once a move that the player did not make has come to rest: a quick move brings the own ship clear of the HUD,
    /// if it stands under it or off the screen.
    void BringOwnShipIntoView();
    /// For a level that is entered after its clip has played: the camera stands as the clip leaves it, but over
    /// `lookAt`.
    void StartWhereCustomAnimationEnds(const std::string& animationName, engine::Vec2 lookAt);
    /// Drops every flight, clip and move, so that the next level does not inherit them.
    void StopAllMoves();
    /// How much of the map a zoom factor shows: half the height of the view, in world units.
    float OrthoSizeAt(float zoom) const;
    /// The farthest that the zoom goes: `MaxZoomFactor` in a window higher than wide; in a wider one, the zoom at
    /// which the whole map fits clear of the HUD.
    float WidestZoomFactor() const;
    /// Where the look-at point may stand at that zoom. While a level is shown, the map is kept over the frame in which
    /// the widest view of a lying window shows it, or within it where the map is smaller; and it does not leave the
    /// window along a side on which it fits. Otherwise, a square of 100 units about the middle.
    engine::Rect LookAtBounds(float zoom) const;
    /// Where the map stands when all of it is in view. Empty outside a level.
    const MapFrame& GetMapFrame() const { return m_mapFrame; }

    void SetBackground(engine::Node* object, CameraBackground* scaler);
    void ClearBackground() { SetBackground(nullptr, nullptr); }

protected:
    void OnCreated() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct QueuedCameraInterpolation {
        float LifetimeLeft = 0;
        std::optional<engine::Vec2> TargetPos;
        std::optional<float> TargetZoom;

        void Activate(GameCamera& camera) const;
    };

    /// From 0, nearest, to 1 at a zoom factor of 1; above 1 only in a window wider than high.
    float Normalized(float zoom) const;
    float WidestOrthoSize() const;
    void RefreshMapFrame();
    engine::Vec2 ClampIntoBounds(engine::Vec2 point, float zoom) const;
    void UpdateCustomAnimation();
    void InitGameCameraParamsFromCameraComponent();
    void UpdateZoomInterpolation();
    void UpdateTimedMove();
    void FollowFingers();
    void ZoomAbout(engine::Vec2 screenPoint, float amount);
    void UpdateScriptedMoves();
    void ConvergeIntoBounds();
    void RefreshCameraPosition();

    engine::Vec2 m_lookAtPoint{0};
    float m_zoomFactor = 0;
    MapFrame m_mapFrame;

    float m_interpolateTimeRemaining = 0;
    float m_originalInterpolationInterval = 0;
    engine::Vec2 m_interpolationOrigin{0};
    engine::Vec2 m_interpolationTarget{0};

    bool m_zoomInterpolating = false;
    bool m_linearZoomInterpolation = false;
    float m_zoomInterpolateVelocity = 0;
    float m_zoomInterpolateTime = 0;
    float m_originalZoomInterpolationInterval = 0;
    float m_zoomInterpolationOrigin = 0;
    float m_currentZoomInterpolationFactor = 0;
    float m_targetZoomInterpolationFactor = 0;

    /// The first is under way.
    std::deque<QueuedCameraInterpolation> ScriptedCameraMoves;
    engine::Handle<CameraAnimation> m_animation;
    engine::Handle<engine::Node> m_Background;
    engine::Handle<CameraBackground> m_cameraBackground;
};
