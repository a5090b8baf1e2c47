#pragma once

#include "engine/scene/Component.h"

class ClientLevel;
class GameCamera;
class LevelUI;
class LogicLevel;

/// The flight that opens a match, from the enemies to the local player's ship. It removes itself when it is over.
class CameraAnimation : public engine::Component {
public:
    float AnimateTime = 5;

    void InitializeAnimation(GameCamera& camera, const ClientLevel& level, LevelUI& levelUI);

protected:
    void Update() override;

private:
    void CalculatePositions(const LogicLevel& level, float startModifier, float endModifier);
    /// From 0 at the start of the way to 1 at its end.
    void PlaceCamera(float progress);

    engine::Handle<GameCamera> m_gameCamera;
    engine::Handle<LevelUI> m_levelUI;
    engine::Vec2 m_startPos{0};
    engine::Vec2 m_endPos{0};
    float m_startZoom = 0.5f;
    float m_endZoom = 0.42f;
    float m_timer = 0;
};
